<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Korvo</name>
    <message>
        <location filename="../app/failures.cpp" line="+21"/>
        <source>Profile %2 of %1 could not be read from the board.
Check that the board is connected and in configuration mode, then choose the profile again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치에서 %1의 프로필 %2을(를) 읽을 수 없습니다.
장치가 연결되어 설정 모드인지 확인한 뒤 프로필을 다시 선택하십시오. 그래도 읽을 수 없으면 장치를 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.
Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치에서 %1의 프로필 %2을(를) 읽을 수 없어 변경이 저장되지 않았습니다. 편집한 내용은 그대로 남아 있습니다.
연결을 확인한 뒤 다시 저장하십시오. 그래도 읽을 수 없으면 장치를 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile %2 of %1 could not be read from the board, so the new name was not saved.
Check the connection, then choose the profile and rename it again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치에서 %1의 프로필 %2을(를) 읽을 수 없어 새 이름이 저장되지 않았습니다.
연결을 확인한 뒤 프로필을 선택하고 이름을 다시 바꾸십시오. 그래도 읽을 수 없으면 장치를 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the file was not written to it.
Check the connection, then choose the profile and import the file again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치에서 %1의 프로필 %2을(를) 읽을 수 없어 파일이 기록되지 않았습니다.
연결을 확인한 뒤 프로필을 선택하고 파일을 다시 가져오십시오. 그래도 읽을 수 없으면 장치를 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The board did not take the change.
Check the connection, then save again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 변경을 받아들이지 않았습니다.
연결을 확인한 뒤 다시 저장하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the copy to profile %2 of %1.
Check the connection, then copy again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1의 프로필 %2(으)로의 복사를 받아들이지 않았습니다.
연결을 확인한 뒤 다시 복사하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the library profile on profile %2 of %1.
Check the connection, then load it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1의 프로필 %2에 라이브러리 프로필을 받지 않았습니다.
연결을 확인한 뒤 다시 불러오세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the new name.
Check the connection, then choose the profile and rename it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 새 이름을 받아들이지 않았습니다.
연결을 확인한 뒤 프로필을 선택하고 이름을 다시 바꾸십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the imported profile.
Check the connection, then choose the profile and import the file again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 가져온 프로필을 받아들이지 않았습니다.
연결을 확인한 뒤 프로필을 선택하고 파일을 다시 가져오십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The board did not switch to profile %2 of %1.
Check the connection, then choose the profile again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1의 프로필 %2(으)로 전환되지 않았습니다.
연결을 확인한 뒤 프로필을 다시 선택하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings could not be saved to %1: %2.
Your choice stays in effect until the tool is closed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">설정을 %1에 저장할 수 없습니다: %2.
도구를 닫을 때까지 선택은 유지됩니다.</translation>
    </message>
    <message>
        <location filename="../app/qt_dialogs.cpp" line="+23"/>
        <source>BIN (*.bin)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">BIN (*.bin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board backup (*.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 전체 백업 (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.bin *.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 (*.bin *.json)</translation>
    </message>
    <message>
        <location filename="../ui/board_files.cpp" line="+37"/>
        <source>Back up the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 전체 백업…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 전체 복원…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy without turbo…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 없이 복사…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile library…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">정보</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업을 이 파일에 저장할 수 없습니다: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/library_dialog.cpp" line="+86"/>
        <source>The file could not be opened: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일을 열 수 없습니다: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This backup cannot be used: %1.
Nothing was written to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 백업은 사용할 수 없습니다: %1.
장치에는 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board already holds this backup.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치의 내용이 이미 이 백업과 같습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup differs from the board in %1 profile(s):
%2
Write them to the board?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 백업은 장치와 프로필 %1개가 다릅니다:
%2
장치에 기록하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board did not take the restore.
Written: %1
Not written: %2
Check the connection, then restore again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 복원을 받아들이지 않았습니다.
기록됨: %1
기록되지 않음: %2
연결을 확인한 뒤 다시 복원하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/library_dialog.cpp" line="-39"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvo Arcade Configuration Tool %1

Settings file: %2
%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo 아케이드 스틱 설정 도구 %1

설정 파일: %2
%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No board is held. When the board cannot be opened, see &quot;Permissions&quot; in the README.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연결된 장치가 없습니다. 장치를 열 수 없으면 README의 &quot;Permissions&quot; 절을 참조하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 profile %2</source>
        <extracomment>A profile as the user knows it, &quot;Xbox 360 profile 2&quot;: %1 the console, %2 the profile number.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 프로필 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the profiles of a list, &quot;Xbox 360 profile 1, Xbox One profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy %1 with turbo off on every key, for tournaments. Copy it to:</source>
        <extracomment>The list of a copy without turbo: %1 the profile shown, which is copied.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 모든 버튼의 연사를 끈 채로 복사합니다(대회용). 복사할 곳:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy %1 to %2 with turbo off on every key?
This replaces the profile there, &quot;%3&quot;.</source>
        <extracomment>%1 the profile copied, %2 the profile written, %3 that profile&apos;s name, which the copy replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 모든 버튼의 연사를 끄고 %2(으)로 복사하시겠습니까?
그곳의 프로필 &quot;%3&quot;이(가) 바뀝니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied %1 to %2 with turbo off</source>
        <extracomment>A note after a copy without turbo: %1 the profile copied, %2 the profile written.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 연사를 끄고 %2(으)로 복사했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>A profile with its name, in lists: &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore was cut short when the board was unplugged.
Written: %1
Not written: %2
Restore again to write the rest.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 분리되어 복원이 중간에 끝났습니다.
기록됨: %1
기록되지 않음: %2
나머지를 기록하려면 다시 복원하십시오.</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="+67"/>
        <source>Choose the type of console and panel layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">콘솔과 패널 배치 종류 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a game console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">게임기 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the type of direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">방향 조작 방식 선택</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Xbox Original</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox 360</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox One
Series X|S</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Xbox One
Series X|S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">스틱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/layout_screen.cpp" line="+116"/>
        <location filename="../ui/name_dialog.cpp" line="+40"/>
        <source>Confirm</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">확인</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+16"/>
        <source>no function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1: sends %2, turbo %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼 %1: %2 전송, 연사 %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">켜짐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">꺼짐</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="-16"/>
        <source>Edit config name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 이름 편집</translation>
    </message>
    <message>
        <location filename="../ui/library_dialog.cpp" line="-9"/>
        <source>Profile library</source>
        <extracomment>The dialog&apos;s title, and the board menu&apos;s entry that opens it.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current profile: %1</source>
        <extracomment>%1 the profile shown on the main screen, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">현재 프로필: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept in %1</source>
        <extracomment>%1 the library&apos;s folder.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장 위치: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles in the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리의 프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo keys</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장 시각</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot be used: %1</source>
        <extracomment>A library file that cannot be used: %1 why, one sentence naming the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">사용할 수 없음: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No profiles yet. &quot;Save the current profile as…&quot; keeps the profile shown on the main screen.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">아직 프로필이 없습니다. &quot;현재 프로필을 다른 이름으로 저장…&quot;은 기본 화면에 표시된 프로필을 저장합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 files were read; the folder holds more.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">처음 %1개 파일만 읽었습니다. 폴더에 더 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 폴더가 없습니다: XDG_DATA_HOME과 HOME이 모두 설정되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library %1 could not be written: %2.</source>
        <extracomment>%1 the folder, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save %1 into the library as:</source>
        <extracomment>%1 the profile shown, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 라이브러리에 저장할 이름:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name for &quot;%1&quot;:</source>
        <extracomment>%1 the library profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;의 새 이름:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This name cannot be used: %1.</source>
        <extracomment>%1 why, &quot;the name is empty&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 이름은 사용할 수 없습니다: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/name_dialog.cpp" line="+4"/>
        <source>A profile name on the board cannot hold these characters: %1
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치의 프로필 이름에는 다음 문자를 쓸 수 없습니다: %1
이름을 바꾼 뒤 다시 확인하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name takes %1 bytes on the board, more than the %2 a board name holds.</source>
        <extracomment>%1 the name&apos;s length in bytes, %2 the most a board name holds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 이름은 장치에서 %1바이트로, 장치 이름에 들어가는 %2바이트보다 깁니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The library already has a profile named &quot;%1&quot;.
Replace it with %2?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에 &quot;%1&quot; 프로필이 이미 있습니다.
%2(으)로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에 &quot;%1&quot; 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <extracomment>%1 the new name, %2 the old file, %3 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필을 &quot;%1&quot;(으)로 저장했지만 이전 파일 %2을(를) 삭제할 수 없습니다: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load &quot;%1&quot; from the library into %2?
This replaces the profile there, &quot;%3&quot;. When the library does not have that profile, it is saved into the library first.</source>
        <extracomment>%1 the library profile, %2 the profile it goes to (&quot;Xbox 360 profile 2&quot;), %3 the name of the one it replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리의 &quot;%1&quot;을(를) %2에 불러오시겠습니까?
그곳의 프로필 &quot;%3&quot;이(가) 바뀝니다. 라이브러리에 그 프로필이 없으면 먼저 라이브러리에 저장합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove &quot;%1&quot; from the library?
Its file is deleted; the board keeps what it holds.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에서 &quot;%1&quot;을(를) 삭제하시겠습니까?
파일이 삭제됩니다. 장치의 내용은 그대로입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 삭제할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not imported: %2.</source>
        <extracomment>%1 the file, %2 why, &quot;it is not a whole profile file&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 가져오지 않았습니다: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added to the library:
%1</source>
        <extracomment>%1 the names added, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에 추가됨:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the library already:
%1</source>
        <extracomment>%1 the names the library had already, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이미 라이브러리에 있음:
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필을 이 파일에 저장할 수 없습니다: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported &quot;%1&quot; to %2.</source>
        <extracomment>%1 the library profile, %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;을(를) %2(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <extracomment>Notes on the main screen after a load. %1 the library profile, %2 the profile written, &quot;Xbox 360 profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;을(를) %2에 불러왔습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %1 held is kept in the library as &quot;%2&quot;.</source>
        <extracomment>%1 the profile written, %2 the name its own profile was saved into the library under.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에 있던 프로필은 &quot;%2&quot;(으)로 라이브러리에 저장했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already holds &quot;%2&quot;; nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에 이미 &quot;%2&quot;이(가) 있습니다. 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing was written to the board.</source>
        <extracomment>%1 the profile, %2 the library&apos;s folder, %3 why.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1의 프로필이 라이브러리에 없고 라이브러리 %2에 저장할 수 없어서(%3) 장치에 아무것도 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the current profile as…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">현재 프로필을 다른 이름으로 저장…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load into the current profile…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">현재 프로필에 불러오기…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름 바꾸기…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">삭제…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">가져오기…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">내보내기…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">닫기</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+25"/>
        <source>Device connection instructions

    Please follow the steps below to enter the function setting mode:

	Step 1. Hold the button VIEW.
	Step 2. Connect your Arcade stick to the PC.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 연결 안내

        다음 단계에 따라 기능 설정 모드로 들어가세요:

	1단계. VIEW 버튼을 누른 채로 유지하세요.
	2단계. 아케이드 스틱을 PC에 연결하세요.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading   ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">불러오는 중 ......</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving    ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장 중 ......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving    %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장 중 %1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to open the board at %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 열 권한이 없습니다.</translation>
    </message>
    <message>
        <location filename="../app/failures.cpp" line="+5"/>
        <source>The board&apos;s device node %1 has gone (%2).
The board was unplugged or reset: plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치의 장치 노드 %1 이(가) 사라졌습니다(%2).
장치가 분리되었거나 재설정되었습니다: 다시 연결하세요.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 could not be opened:
%2.
Unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 열 수 없습니다:
%2.
장치를 분리한 후 다시 연결하세요.</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+1"/>
        <source>The udev rule %1 is installed; apply it with</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 규칙 %1 설치됨. 적용 명령:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The udev rule %1 is not installed.
Install the korvo-arcade package (or copy the rule file
to /etc/udev/rules.d), then run</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 규칙 %1 이(가) 설치되어 있지 않습니다.
korvo-arcade 패키지를 설치한 뒤(또는 규칙 파일을
/etc/udev/rules.d 에 복사한 뒤) 다음을 실행하십시오:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or unplug and replug the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">또는 장치를 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board is in use by %1.

The tool reads the board as soon as that program ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치를 %1에서 사용 중입니다.

그 프로그램이 끝나면 이 도구가 장치를 읽습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">다른 프로그램</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 cannot be locked (%2),
so the tool does not use it. It tries again shortly.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 잠글 수 없어(%2)
이 도구는 사용하지 않습니다. 잠시 후 다시 시도합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading   %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">불러오는 중 %1 / %2</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="-21"/>
        <location line="+2"/>
        <location filename="../ui/layout_screen.cpp" line="-19"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="+68"/>
        <location line="+6"/>
        <location filename="../ui/turbo_screen.cpp" line="+82"/>
        <location line="+11"/>
        <source>Home</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">홈</translation>
    </message>
    <message>
        <location filename="../ui/layout_screen.cpp" line="-15"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="-5"/>
        <location line="+6"/>
        <source>All Default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">모두 기본값</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>1. Press and hold the button to move and adjust the layout.
2. Overlapping buttons can swap layout positions.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 버튼을 누른 채 움직여 배치를 조정합니다.
2. 버튼을 겹치면 위치를 서로 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Swappable</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">교체 가능</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="+124"/>
        <source>1. Arcade operation test, adjust button layout.
2. Select the configuration and modify the name.
3. Perform function setting operations.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 아케이드 스틱 동작 테스트, 버튼 배치 조정.
2. 프로필 선택 및 이름 변경.
3. 기능 설정.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>Remap</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼 매핑</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 설정</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Export</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">내보내기</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Import</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">가져오기</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼 배치</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose
Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">콘솔 선택</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change the function each key sends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">각 버튼이 보내는 기능을 변경합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn turbo on or off per key and choose its speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼별로 연사를 켜거나 끄고 속도를 선택합니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current profile to a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">현재 프로필을 파일로 저장합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load a profile from a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일에서 프로필을 불러옵니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange the key pictures</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼 그림의 배치를 조정합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">콘솔 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the console and the direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">콘솔과 방향 조작 방식을 선택합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 이름 편집</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 이름을 편집합니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board menu</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 메뉴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up or restore the whole board, and About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 전체 백업 또는 복원, 그리고 정보</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not read</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">불러오지 못함</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Turbo on: not allowed in tournaments</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 켜짐: 대회에서 허용되지 않음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on the turbo screen, or use &quot;Copy without turbo…&quot; in the board menu, before you play in one.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 프로필에는 연사가 켜진 버튼이 있습니다. 대회에서는 연사가 금지됩니다. 참가하기 전에 연사 설정 화면에서 끄거나 장치 메뉴의 &quot;연사 없이 복사…&quot;를 사용하십시오.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <extracomment>A profile&apos;s accessible name with its turbo mark: &quot;Profile 1: Street, Turbo on: not allowed in tournaments&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>Profile %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="+29"/>
        <source>The profile could not be saved to this file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필을 이 파일에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be opened.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is too short to be a profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 너무 짧아 프로필 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not a Korvo profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo 프로필 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file holds a key function this board does not know.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일에 이 장치가 알지 못하는 버튼 기능이 있습니다.</translation>
    </message>
    <message>
        <location filename="../ui/remap_screen.cpp" line="-10"/>
        <source>1. Click the function-button you want to change.
2. Click the button-function you want to change.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 변경할 버튼을 클릭합니다.
2. 지정할 기능을 클릭합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/turbo_screen.cpp" line="-9"/>
        <source>Save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기본 설정</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-5"/>
        <source>1.Click the button to turn on or off the turbo function.
2.Adjust the turbo speed of the buttons.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 버튼을 클릭하면 연사 기능이 켜지거나 꺼집니다.
2. 버튼의 연사 속도를 조정합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>All Clean</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">모두 끄기</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Note:</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">참고:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn Off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn On</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">켜기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Select</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">속도 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit/Sec.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">회/초</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turbo speed up</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 속도 올리기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faster turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 속도를 올립니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo speed down</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 속도 내리기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">연사 속도를 내립니다</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+29"/>
        <source>%1 while %2 runs</source>
        <extracomment>The profile a game holds while it runs: %1 the slot (&quot;og/2&quot;), %2 the game (&quot;SF6.exe&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 (%2 실행 중)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is active for %2, but without &quot;%3&quot; from the profile library: %4</source>
        <extracomment>A game&apos;s profile from the library was not put onto its slot, which is active all the same. %1 the profile (&quot;Xbox Original profile 2&quot;), %2 the game (&quot;SF6.exe&quot;), %3 the library profile, %4 why, a sentence of its own.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) %2에 대해 활성화되었지만 프로필 라이브러리의 &quot;%3&quot;은(는) 불러오지 않았습니다: %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the library has no profile of that name.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에 그 이름의 프로필이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board cannot hold its name in the interface language&apos;s code page.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 인터페이스 언어의 코드 페이지로 그 이름을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the board did not take it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 쓰기를 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-30"/>
        <source>mixed</source>
        <extracomment>The turbo speed shown when the keys with turbo on run at different speeds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">혼합</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+5"/>
        <source>No function</source>
        <extracomment>The tooltip of a key that sends nothing (its picture is a blank disc).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 없음</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="-135"/>
        <source>Backed up %1 profiles to %2</source>
        <extracomment>A note after a backup: %1 the number of profiles (always all of them), %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 %1개를 %2에 백업했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported the profile to %1</source>
        <extracomment>A note after an export: %1 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필을 내보냈습니다: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restored from the backup: %1</source>
        <extracomment>A note after a restore: %1 the profiles written to the board (&quot;Xbox 360 profile 2, Xbox One profile 1&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업에서 복원했습니다: %1</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+6"/>
        <source>Config %1</source>
        <extracomment>The name of a profile the board holds no name for: %1 its number, 1 to 4.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">설정 %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Key %1: sends %2, turbo on at %3 hits a second</source>
        <extracomment>A key&apos;s name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the function it sends, %3 its turbo speed in hits a second.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">버튼 %1: %2 전송, 연사 켜짐, 초당 %3회</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="+5"/>
        <source>This interface language writes profile names in code page %1, which has no %2.
Change the name, or start the tool in a language that writes them: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 인터페이스 언어는 프로필 이름을 코드 페이지 %1(으)로 기록하며, 여기에는 %2이(가) 없습니다.
이름을 바꾸거나, 이 문자를 기록할 수 있는 언어로 도구를 시작하십시오: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This interface language writes profile names in code page %1, which has no %2, nor does any other language&apos;s.
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 인터페이스 언어는 프로필 이름을 코드 페이지 %1(으)로 기록하며, 여기에도 다른 언어의 코드 페이지에도 %2이(가) 없습니다.
이름을 바꾼 뒤 다시 확인하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of at most %2 characters</source>
        <extracomment>What a reader hears of the name field&apos;s limit: %1 the characters typed, %2 the most it takes.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1자 / 최대 %2자</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="-6"/>
        <source>This file is too large to be a profile file, which is 109 bytes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 너무 커서 프로필 파일(109바이트)이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a backup of the whole board, not a profile file.
To write it to the board, choose “%1” in the menu (right click).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치 전체의 백업이며 프로필 파일이 아닙니다.
장치에 기록하려면 메뉴(오른쪽 클릭)에서 “%1”을(를) 선택하십시오.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import the profile “%1” from %2?
It replaces %3, “%4”, on the board.</source>
        <extracomment>Before an import: %1 the file&apos;s profile name, %2 the file, %3 the profile it replaces (&quot;Xbox 360 profile 2&quot;), %4 that profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2에서 프로필 “%1”을(를) 가져올까요?
장치의 %3 “%4”을(를) 대체합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported “%1” into %2</source>
        <extracomment>After an import: %1 the profile name written, %2 the profile (&quot;Xbox 360 profile 2&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”을(를) %2에 가져왔습니다</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <location filename="../cli/game_run.cpp" line="+235"/>
        <source>cannot start %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 시작할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>cannot run %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 실행할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>the switch to %1 waits %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1(으)로의 전환은 대기 중입니다: %2</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>no board; the game runs without %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 없습니다. %1 없이 게임을 실행합니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game runs without %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 없이 게임을 실행합니다: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not made active again: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 다시 활성화하지 못했습니다: %2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>&quot;%1&quot; is not a slot (%2); the game runs without a switch.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 슬롯이 아닙니다(%2). 프로필을 전환하지 않고 게임을 실행합니다.</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>run a game with a slot of its own, then go back to the chosen profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">전용 슬롯으로 게임을 실행한 뒤 선택한 프로필로 돌아가기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the slot active while the command runs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">명령이 실행되는 동안 활성화할 슬롯</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the slot made active when the command ends (default: the profile chosen in the window)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">명령이 끝날 때 활성화할 슬롯(기본값: 창에서 선택한 프로필)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command and its arguments, after &quot;--&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">명령과 그 인수(&quot;--&quot; 뒤에)</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="+22"/>
        <source>korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board (0c12:0bf7), and watch its keys. The configuration window and this program never use the board at the same time.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">korvo-tavrel-cli: Korvo 아케이드 스틱(0c12:0bf7)의 프로필 12개를 백업, 복원, 표시, 편집하고 키 입력을 확인합니다. 설정 창과 이 프로그램은 장치를 동시에 사용하지 않습니다.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>the output could not be written%1; the command&apos;s result is lost.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">출력을 쓸 수 없습니다%1. 명령의 결과가 사라졌습니다.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is not a command. The commands are %2 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 명령이 아닙니다. 명령은 %2입니다(--help 참조).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a command; did you mean &quot;%2&quot;? The commands are %3 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 명령이 아닙니다. &quot;%2&quot;을(를) 뜻하셨나요? 명령은 %3입니다(--help 참조).</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print this help message and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 도움말을 출력하고 끝내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program version information and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로그램 버전 정보를 표시하고 끝내기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the board at this device path (see &quot;list&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 장치 경로의 장치 사용(&quot;list&quot; 참조)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>use a simulated board with demo profiles instead of hardware; it keeps changes between commands</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">하드웨어 대신 데모 프로필이 든 가상 장치 사용. 변경 사항은 명령 사이에 유지됨</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>with --demo: start the simulated board afresh, from the demo&apos;s own profiles</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">--demo와 함께: 데모 프로필로 가상 장치를 새로 시작</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="+55"/>
        <source>the udev rule %1 is installed; apply it with %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 규칙 %1이(가) 설치되어 있습니다. %2(으)로 적용하거나 장치를 분리했다가 다시 연결하십시오</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see &quot;Permissions&quot; in the README), then run %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 규칙 %1이(가) 설치되어 있지 않습니다. korvo-arcade 패키지를 설치한(또는 규칙 파일을 /etc/udev/rules.d에 복사한, README의 &quot;Permissions&quot; 참조) 뒤 %2을(를) 실행하거나 장치를 분리했다가 다시 연결하십시오</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>the board at %1 cannot be opened (%2): no permission; %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 열 수 없습니다(%2): 권한이 없습니다. %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or reset; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 열 수 없습니다(%2): 장치 노드가 사라졌습니다. 장치가 분리되었거나 재설정되었습니다. 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the board, and if it still fails, look for the board&apos;s errors in the kernel log (&quot;journalctl -k&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 열 수 없습니다(%2): 시스템이 장치를 열지 못했습니다. 장치를 뽑았다가 다시 연결하고, 그래도 실패하면 커널 로그(&quot;journalctl -k&quot;)에서 장치의 오류를 확인하세요.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>no Korvo board (0c12:0bf7) was found; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo 장치(0c12:0bf7)를 찾을 수 없습니다. 장치를 연결한 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no Korvo board at %1; &quot;korvo-tavrel-cli list&quot; shows the boards found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에 Korvo 장치가 없습니다. &quot;korvo-tavrel-cli list&quot;로 찾은 장치를 볼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the board at %1 cannot be locked (%2), so it is not used; try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 잠글 수 없어(%2) 사용하지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">다른 프로그램</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board at %1 is in use by %2; close the configuration window or wait for that command to end, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 의 장치를 %2에서 사용 중입니다. 설정 창을 닫거나 그 명령이 끝나기를 기다린 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <location filename="../cli/restore.cpp" line="+37"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">없음</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the board took the change to %1 but reads back something else</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1에 대한 변경을 받아들였지만 다시 읽은 내용이 다릅니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/session.cpp" line="+17"/>
        <source> (the board was disconnected)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished"> (장치 연결이 끊어졌습니다)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board did not take the change to %1%2; %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1에 대한 변경을 받아들이지 않았습니다%2. %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore stopped: %1; slots written before it: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">복원이 중지되었습니다: %1. 그 전에 기록한 슬롯: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not restored, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 복원되지 않았으며 아무것도 기록되지 않았습니다: %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>write a backup file to the board: only the slots that differ, each read back and compared</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업 파일을 장치에 쓰기: 다른 슬롯만 쓰고 각각 다시 읽어 비교</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the backup file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업 파일. -는 표준 입력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print what would change and write nothing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">바뀔 내용을 출력하고 아무것도 쓰지 않음</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>restore only this slot (repeat for more)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 슬롯만 복원(여러 개면 반복)</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-7"/>
        <source>profile %1 of %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2의 프로필 %1(%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read from the board%2; check that the board is in configuration mode, then unplug it and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치에서 %1을(를) 읽을 수 없습니다%2. 장치가 설정 모드인지 확인한 뒤 분리했다가 다시 연결하십시오.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the board did not take the change to %1%2; %3; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1에 대한 변경을 받아들이지 않았습니다%2. %3. 연결을 확인한 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the board did not switch to %1%2; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1(으)로 전환되지 않았습니다%2. 연결을 확인한 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+131"/>
        <source>cannot read %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="+31"/>
        <source>%1, line %2: %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, %2번째 줄: %3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The rules read before stay.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이전에 읽은 규칙이 그대로 유지됩니다.</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 runs, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 실행 중이지만 %2을(를) 활성화하지 못했습니다: %3 다시 시도합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 끝났지만 %2을(를) 활성화하지 못했습니다: %3 다시 시도합니다.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>make a game&apos;s slot active while the game runs (games.conf)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">게임이 실행되는 동안 그 게임의 슬롯을 활성화(games.conf)</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="+41"/>
        <source>write all twelve slots into one JSON file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 12개 모두를 JSON 파일 하나에 쓰기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the backup file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업 파일. -는 표준 출력</translation>
    </message>
    <message>
        <location filename="../cli/edit_slot.cpp" line="+30"/>
        <location filename="../cli/library.cpp" line="+346"/>
        <source>the board took the change to %1 but reads back something else.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 %1에 대한 변경을 받아들였지만 다시 읽은 내용이 다릅니다.</translation>
    </message>
    <message>
        <location filename="../cli/edits.cpp" line="+59"/>
        <source>&quot;%1&quot; is not a key; keys are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 키가 아닙니다. 키는 %2입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a function; functions are %2 and %3 (the key&apos;s own).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 기능이 아닙니다. 기능은 %2 및 %3(키 자체의 기능)입니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is not a turbo speed; speeds are %2 hits a second.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 연사 속도가 아닙니다. 속도는 초당 %2회입니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../cli/library.cpp" line="-253"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름에 코드 페이지 %1의 장치 이름에 쓸 수 없는 문자가 있습니다: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name is empty.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 비어 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+5"/>
        <source>the name is %1 bytes, longer than %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 %1바이트로 %2보다 깁니다.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>give a key a function (and turn its turbo on or off), as the remap screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키에 기능을 지정(연사 켜기/끄기 포함). 버튼 매핑 화면의 저장과 같음</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+24"/>
        <location line="+17"/>
        <location line="+29"/>
        <location filename="../cli/library.cpp" line="+375"/>
        <location filename="../cli/profile_file.cpp" line="+115"/>
        <location line="+19"/>
        <source>the slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>the key, named by its own function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키(키 자체의 기능 이름으로)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the function it sends; DEFAULT for its own</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">보낼 기능. DEFAULT는 키 자체의 기능</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turbo of the key</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키의 연사</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>set the turbo speed of a slot, as the turbo screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯의 연사 속도 설정. 연사 설정 화면의 저장과 같음</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">초당 횟수(연사 설정 화면 표시대로): 5, 10, 15, 20, 25</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>rename a slot (at most 32 bytes in the language&apos;s code page)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 이름 바꾸기(해당 언어의 코드 페이지로 최대 32바이트)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+39"/>
        <source>the new name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">새 이름</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy one slot&apos;s keys and name onto another slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">한 슬롯의 키와 이름을 다른 슬롯에 복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot copied</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">복사할 슬롯</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot written</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기록할 슬롯</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switch turbo off on every key of the copy (for tournaments; see &quot;check&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">복사본의 모든 버튼의 연사를 끔(대회용, &quot;check&quot; 참조)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make a slot the board&apos;s active slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯을 장치의 활성 슬롯으로 만들기</translation>
    </message>
    <message>
        <location filename="../cli/list.cpp" line="+21"/>
        <source>no Korvo board (0c12:0bf7) was found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo 장치(0c12:0bf7)를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>list the boards found: device path, vendor:product, access</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">찾은 장치 나열: 장치 경로, vendor:product, 접근 권한</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="-109"/>
        <source>it is shorter than a profile file (109 bytes)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일(109바이트)보다 짧습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;Korvo&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;Korvo&quot;로 시작하지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a key has a function code above 23</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 코드가 23보다 큰 키가 있습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot read the profile file %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a profile file, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 프로필 파일이 아니므로 아무것도 기록되지 않았습니다: %2.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write one slot into a 109-byte profile file (the window&apos;s format)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 하나를 109바이트 프로필 파일(창의 형식)로 쓰기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the profile file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일. -는 표준 출력</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>write a profile file (the window&apos;s format) into one slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일(창의 형식)을 슬롯 하나에 쓰기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일. -는 표준 입력</translation>
    </message>
    <message>
        <location filename="../cli/watch.cpp" line="+32"/>
        <source>Press keys on the stick; Ctrl+C ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">스틱의 버튼을 누르십시오. Ctrl+C로 끝납니다.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the board stopped answering; check that it is still plugged in.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">장치가 응답하지 않습니다. 아직 연결되어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print held keys as they change, until Ctrl+C (an input test)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">눌린 키가 바뀔 때마다 출력, Ctrl+C까지(입력 테스트)</translation>
    </message>
    <message>
        <location filename="../cli/show.cpp" line="+39"/>
        <source>show slots: name, and each key&apos;s function, turbo and speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 표시: 이름과 각 키의 기능, 연사, 속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>slots to show (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">표시할 슬롯(지정하지 않으면 12개 모두)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print JSON (the backup file&apos;s slot entries, all 24 keys) on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">JSON(백업 파일의 슬롯 항목, 키 24개 모두)을 표준 출력에 출력</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-23"/>
        <location filename="../cli/show.cpp" line="+4"/>
        <source>also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">어느 화면에도 나오지 않는 키도 나열(KEY0, KEY3, KEY16..KEY23)</translation>
    </message>
    <message>
        <location filename="../config/message.cpp" line="+65"/>
        <source>%1, %2</source>
        <extracomment>Between two items of a list, &quot;one/1, og/2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 or %2</source>
        <extracomment>Before the last of a list of choices, &quot;5, 10, 15, 20 or 25&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 또는 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not a slot; slots are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;은(는) 슬롯이 아닙니다. 슬롯은 %2입니다.</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="-12"/>
        <source>%1 is not a regular file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 일반 파일이 아니므로 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is larger than %2, the limit for this kind of file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 이 종류의 파일 한도인 %2보다 크므로 읽지 않습니다.</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="+36"/>
        <source>expected &quot;process name = slot&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;프로세스 이름 = 슬롯&quot; 형식이어야 합니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the process name is missing before &quot;=&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;=&quot; 앞에 프로세스 이름이 없습니다.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; already has a rule.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;에는 이미 규칙이 있습니다.</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+241"/>
        <source>the file nests deeper than %1 levels</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일의 중첩이 %1단계보다 깊습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the member &quot;%1&quot; appears twice at the top level</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">멤버 &quot;%1&quot;이(가) 최상위에 두 번 나옵니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the member &quot;%1&quot; appears twice in %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">멤버 &quot;%1&quot;이(가) %2에 두 번 나옵니다</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>the file is not valid JSON (line %1, column %2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 올바른 JSON이 아닙니다(%1번째 줄, %2번째 열)</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+75"/>
        <source>the file is not valid JSON</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 올바른 JSON이 아닙니다</translation>
    </message>
    <message>
        <location line="+322"/>
        <location filename="../config/profile_library.cpp" line="+156"/>
        <source>the file is larger than %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 %1보다 큽니다</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>%1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1, key %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1, 키 %2(%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>slot %1, a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1의 키 항목</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../config/profile_library.cpp" line="+17"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;이(가) 정수가 아닙니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../config/profile_library.cpp" line="+15"/>
        <source>&quot;%1&quot; is not text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;이(가) 텍스트가 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not true or false</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;이(가) true나 false가 아닙니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a list</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;이(가) 목록이 아닙니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;%1&quot;이(가) 없습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the file is not a backup: it holds no JSON object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 백업이 아닙니다: JSON 객체가 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is not a backup: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 백업이 아닙니다: &quot;format&quot;이 &quot;%1&quot;이(가) 아닙니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../config/profile_library.cpp" line="-11"/>
        <source>the file has version %1, newer than this tool reads (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일 버전이 %1(으)로, 이 도구가 읽을 수 있는 버전(%2)보다 새롭습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../config/profile_library.cpp" line="+5"/>
        <source>the file has version %1, which does not exist</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일 버전이 %1인데, 그런 버전은 없습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 항목은 객체가 아닙니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1은(는) 없습니다</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;name_hex&quot; is not a string of hex byte pairs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;name_hex&quot;가 16진수 바이트 쌍의 문자열이 아닙니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름에 코드 페이지 %1의 보드 이름에 쓸 수 없는 문자가 있습니다: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name is %1 bytes, longer than %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 %1바이트로 %2보다 깁니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds the byte 0x%1, which ends a name on the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름에 바이트 0x%1이(가) 있습니다. 보드에서는 이 바이트에서 이름이 끝납니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;name&quot; does not match &quot;name_hex&quot;, which holds &quot;%1&quot;; correct one of them, or remove &quot;name_hex&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;name&quot;이 &quot;name_hex&quot;(내용: &quot;%1&quot;)와 맞지 않습니다. 둘 중 하나를 고치거나 &quot;name_hex&quot;를 지우십시오</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>function &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 &quot;%1&quot;을(를) 알 수 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>speed %1 is outside %2..%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">속도 %1이(가) %2..%3 범위를 벗어납니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1 shares its bit with turbo, so turbo must be true</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 %1은(는) 터보와 비트를 공유하므로 turbo는 true여야 합니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>function %1 with turbo on reads back as %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">기능 %1은(는) 터보를 켜면 %2(으)로 다시 읽힙니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a key entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키 항목 중 객체가 아닌 것이 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>key &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키 &quot;%1&quot;을(를) 알 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>%1 appears twice</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 두 번 나옵니다</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+19"/>
        <source>%1 is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 없습니다</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+3"/>
        <source>%1 does not exist.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="-306"/>
        <source>the file holds more than %1 values, far more than a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일에 값이 %1개보다 많습니다. 백업보다 훨씬 많습니다</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-97"/>
        <source>cannot keep the demo board in %1: %2; the next command starts from the demo&apos;s own profiles.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">데모 보드를 %1에 보관할 수 없습니다: %2. 다음 명령은 데모 자체 프로필로 시작합니다.</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Reading slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1/%2 읽는 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯 %1/%2 쓰는 중</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-116"/>
        <location filename="../cli/profile_file.cpp" line="-107"/>
        <location filename="../cli/session.cpp" line="+19"/>
        <source>standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">표준 입력</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="+43"/>
        <source>the configuration window holds no board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">설정 창에 연결된 장치가 없습니다.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the configuration window is busy and would make the switch only %1; the request was withdrawn and nothing changed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">설정 창이 사용 중이어서 %1 기다려야 전환됩니다. 요청을 취소했으며 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+90"/>
        <source>until the window&apos;s work on the board ends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">창의 장치 작업이 끝날 때까지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until the window&apos;s dialog closes</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">창의 대화 상자가 닫힐 때까지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until the window is back on its main screen</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">창이 메인 화면으로 돌아올 때까지</translation>
    </message>
    <message>
        <location filename="../cli/check.cpp" line="+32"/>
        <source>ready: no key has turbo on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">대회 가능: 연사가 켜진 버튼이 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ready: turbo is on for %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">대회 불가: %1의 연사가 켜져 있음</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: keys %1 all send %2; some rule sets allow each button only once</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">경고: 버튼 %1이(가) 모두 %2을(를) 보냅니다. 버튼마다 하나만 허용하는 규칙도 있습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No slot checked has turbo on.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">확인한 슬롯 중 연사가 켜진 것은 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo is on in %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에서 연사가 켜져 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>check slots for tournaments: turbo on any key, and keys sending the same button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯의 대회 사용 가능 여부 확인: 모든 버튼의 연사와 같은 버튼을 보내는 버튼</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slots to check (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">확인할 슬롯(지정하지 않으면 12개 모두)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the result as JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">결과를 JSON으로 표준 출력에 인쇄</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="-61"/>
        <source>%1 is not used: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 사용되지 않습니다: %2.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is not a library profile: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일이 라이브러리 프로필이 아닙니다: &quot;format&quot;이 &quot;%1&quot;이(가) 아닙니다</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>the name is not UTF-8 text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 UTF-8 텍스트가 아닙니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is empty</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 비어 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is only spaces</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 공백뿐입니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name is %1 characters long; a board name holds at most %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름이 %1자입니다. 장치의 이름은 최대 %2자입니다</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the profile library %1 cannot be read: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 %1을(를) 읽을 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not used: it gives the name &quot;%2&quot;, which %3 gives already; rename or remove one of them.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 사용되지 않습니다: 이름 &quot;%2&quot;은(는) %3이(가) 이미 쓰고 있습니다. 둘 중 하나의 이름을 바꾸거나 삭제하십시오.</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-323"/>
        <source>the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 폴더가 없습니다: XDG_DATA_HOME도 HOME도 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the profile library has no profile named &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; lists it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리에 &quot;%1&quot;이라는 프로필이 없습니다. &quot;korvo-tavrel-cli library&quot;로 목록을 볼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile library has no profile named &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리에 &quot;%1&quot;이라는 프로필이 없습니다. &quot;%2&quot;을(를) 말씀하신 건가요?</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the profile library %1 cannot be created: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 %1을(를) 만들 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+98"/>
        <location line="+32"/>
        <source>cannot write to the profile library %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리 %1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2); choose another name, or add --replace to replace it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리에 이미 &quot;%1&quot;이라는 프로필(%2)이 있습니다. 다른 이름을 고르거나 --replace를 붙여 바꾸십시오.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 라이브러리에 이미 &quot;%1&quot;이라는 프로필(%2)이 있습니다.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필은 &quot;%1&quot;(으)로 저장되었지만 이전 파일 %2을(를) 삭제할 수 없습니다: %3.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot remove %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1을(를) 삭제할 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a profile the library does not have, and it could not be kept in the profile library %2 (%3), so nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에 라이브러리에 없는 프로필이 있는데 프로필 라이브러리 %2에 보관할 수 없으므로(%3) 아무것도 기록되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is not imported: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 가져오지 않습니다: %2.</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="+83"/>
        <source>it is not a whole profile file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">온전한 프로필 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it is not a profile file, a library profile or a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일도, 라이브러리 프로필도, 백업도 아닙니다</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="+53"/>
        <source>cannot write %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1에 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>keep named profiles on the computer and put them on the board (list when no command is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이름 붙인 프로필을 컴퓨터에 보관하고 장치에 넣기(명령이 없으면 목록)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the library profile&apos;s name (letter case aside)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 프로필의 이름(대소문자 구분 없음)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the library: name, turbo keys, when saved, and any bad file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 목록: 이름, 터보 키, 저장 시각, 쓸 수 없는 파일</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show a library profile as show shows a slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">show가 슬롯을 보여 주듯이 라이브러리 프로필을 보여 주기</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the library file&apos;s JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 파일의 JSON을 표준 출력에 출력</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save the profile a slot holds into the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">슬롯의 프로필을 라이브러리에 저장</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name to keep it under</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">저장할 이름</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>replace a library profile of that name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">같은 이름의 라이브러리 프로필을 바꾸기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>put a library profile onto a slot, writing only what differs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 프로필을 슬롯에 넣기(다른 부분만 기록)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rename a library profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 프로필 이름 바꾸기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove a profile from the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리에서 프로필 삭제</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>add profile files (109 bytes), library files or whole backups (twelve profiles) to the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일(109바이트), 라이브러리 파일, 전체 백업(프로필 12개)을 라이브러리에 추가</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the files; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일. -는 표준 입력</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write a library profile as a 109-byte profile file, or JSON with --json</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">라이브러리 프로필을 109바이트 프로필 파일로 쓰기(--json이면 JSON)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">파일. -는 표준 출력</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the library file&apos;s JSON, to share with another computer</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">다른 컴퓨터와 공유할 수 있도록 라이브러리 파일의 JSON을 쓰기</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+113"/>
        <source>key %1 (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키 %1(%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">키 항목</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="-10"/>
        <source>expected &quot;process name = slot&quot; or &quot;process name = slot profile NAME&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">&quot;프로세스 이름 = 슬롯&quot; 또는 &quot;프로세스 이름 = 슬롯 profile 이름&quot; 형식이어야 합니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile&apos;s name cannot be used: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 이름을 사용할 수 없습니다: %1.</translation>
    </message>
    <message>
        <location filename="../cli/game_run.cpp" line="-9"/>
        <source>the profile library&apos;s profile put onto SLOT first (only what differs)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">먼저 SLOT에 넣을 프로필 라이브러리의 프로필(다른 부분만)</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2이(가) 시작한 프로세스 1개가 실행 중이므로 %1을(를) 유지합니다: %3. Ctrl+C를 누르면 바로 돌아갑니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%3이(가) 시작한 프로세스 %2개가 실행 중이므로 %1을(를) 유지합니다: %4. Ctrl+C를 누르면 바로 돌아갑니다</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="-97"/>
        <source>%1: names of 15 bytes or more match only a program file or the first word of a command line, never a script&apos;s name: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1: 15바이트 이상인 이름은 프로그램 파일이나 명령줄의 첫 단어에만 맞고, 스크립트 이름에는 맞지 않습니다: %2</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="-20"/>
        <source>%1 The configuration window is not asked, and running games are not recorded.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 설정 창에 묻지 않으며, 실행 중인 게임도 기록하지 않습니다.</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="-30"/>
        <source>%1 is missing; %2 shows what the command takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1이(가) 없습니다. 명령이 받는 내용은 %2에서 볼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command does not take %1; %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">이 명령은 %1을(를) 받지 않습니다. 받는 내용은 %2에서 볼 수 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the command line is not right (%1); %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">명령줄이 올바르지 않습니다(%1). 받는 내용은 %2에서 볼 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-141"/>
        <source>With --demo, the command runs on a simulated board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">--demo를 붙이면 명령이 모의 장치에서 실행됩니다.</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="-15"/>
        <source>cannot write the backup file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">백업 파일 %1을(를) 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="+8"/>
        <source>%1 is a backup of the whole board, not a profile file, so nothing was written; &quot;korvo-tavrel-cli restore FILE&quot; writes a backup to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1은(는) 장치 전체의 백업이며 프로필 파일이 아니므로 아무것도 기록되지 않았습니다. 백업을 장치에 기록하려면 &quot;korvo-tavrel-cli restore FILE&quot;을 사용하십시오.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a profile file is binary, so it is not written to a terminal; give a file name, or send the output to a file or a program (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일은 바이너리이므로 터미널에 쓰지 않습니다. 파일 이름을 지정하거나 출력을 파일이나 프로그램으로 보내십시오(&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write the profile file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">프로필 파일 %1을(를) 쓸 수 없습니다: %2.</translation>
    </message>
</context>
</TS>
