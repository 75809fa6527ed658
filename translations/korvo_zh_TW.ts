<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Korvo</name>
    <message>
        <location filename="../app/failures.cpp" line="+21"/>
        <source>Profile %2 of %1 could not be read from the board.
Check that the board is connected and in configuration mode, then choose the profile again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translation>無法從設備讀取 %1 的配置 %2。
請確認設備已連接並處於設定模式，然後再選擇一次該配置。若仍無法讀取，請拔下設備再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.
Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translation>無法從設備讀取 %1 的配置 %2，因此變更尚未儲存，您的編輯仍然保留。
請檢查連線，然後再儲存一次。若仍無法讀取，請拔下設備再重新插上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile %2 of %1 could not be read from the board, so the new name was not saved.
Check the connection, then choose the profile and rename it again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translation>無法從設備讀取 %1 的配置 %2，因此新名稱尚未儲存。
請檢查連線，然後選擇該配置並再重新命名一次。若仍無法讀取，請拔下設備再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the file was not written to it.
Check the connection, then choose the profile and import the file again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translation>無法從設備讀取 %1 的配置 %2，因此檔案尚未寫入。
請檢查連線，然後選擇該配置並再匯入一次檔案。若仍無法讀取，請拔下設備再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The board did not take the change.
Check the connection, then save again.</source>
        <translation>設備沒有接受這項變更。
請檢查連線，然後再儲存一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the copy to profile %2 of %1.
Check the connection, then copy again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有接受複製到 %1 的配置 %2。
請檢查連線，然後再複製一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the library profile on profile %2 of %1.
Check the connection, then load it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有接受寫入 %1 的配置 %2 的配置庫配置。
請檢查連接，然後再載入一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the new name.
Check the connection, then choose the profile and rename it again.</source>
        <translation>設備沒有接受新名稱。
請檢查連線，然後選擇該配置並再重新命名一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the imported profile.
Check the connection, then choose the profile and import the file again.</source>
        <translation>設備沒有接受匯入的配置。
請檢查連線，然後選擇該配置並再匯入一次檔案。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The board did not switch to profile %2 of %1.
Check the connection, then choose the profile again.</source>
        <translation>設備沒有切換至 %1 的配置 %2。
請檢查連線，然後再選擇一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings could not be saved to %1: %2.
Your choice stays in effect until the tool is closed.</source>
        <translation>無法儲存設定檔 %1：%2。
在關閉本工具之前，您的選擇仍然有效。</translation>
    </message>
    <message>
        <location filename="../app/qt_dialogs.cpp" line="+23"/>
        <source>BIN (*.bin)</source>
        <translation>BIN (*.bin)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board backup (*.json)</source>
        <translation>整個設備的備份 (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.bin *.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置 (*.bin *.json)</translation>
    </message>
    <message>
        <location filename="../ui/board_files.cpp" line="+37"/>
        <source>Back up the whole board…</source>
        <translation>備份整個設備…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the whole board…</source>
        <translation>還原整個設備…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy without turbo…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">複製（關閉連發）…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile library…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be saved to this file: %1.</source>
        <translation>無法將備份儲存至此檔案：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/library_dialog.cpp" line="+86"/>
        <source>The file could not be opened: %1.</source>
        <translation>無法開啟檔案：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This backup cannot be used: %1.
Nothing was written to the board.</source>
        <translation>無法使用此備份檔：%1。
設備上的內容沒有任何變更。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board already holds this backup.</source>
        <translation>設備上的內容已與此備份相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup differs from the board in %1 profile(s):
%2
Write them to the board?</source>
        <translation>此備份與設備上的 %1 個配置不同：
%2
要將它們寫入設備嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board did not take the restore.
Written: %1
Not written: %2
Check the connection, then restore again.</source>
        <translation>設備沒有接受還原。
已寫入：%1
未寫入：%2
請檢查連線，然後再還原一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/library_dialog.cpp" line="-39"/>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvo Arcade Configuration Tool %1

Settings file: %2
%3</source>
        <translation>Korvo 大搖台設定工具 %1

設定檔：%2
%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board: %1</source>
        <translation>設備：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No board is held. When the board cannot be opened, see &quot;Permissions&quot; in the README.</source>
        <translation>未連接設備。無法開啟設備時，請參閱 README 的「Permissions」一節。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 profile %2</source>
        <extracomment>A profile as the user knows it, &quot;Xbox 360 profile 2&quot;: %1 the console, %2 the profile number.</extracomment>
        <translation>%1 配置 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the profiles of a list, &quot;Xbox 360 profile 1, Xbox One profile 2&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy %1 with turbo off on every key, for tournaments. Copy it to:</source>
        <extracomment>The list of a copy without turbo: %1 the profile shown, which is copied.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將 %1 複製並關閉所有按鍵的連發（用於比賽）。複製到：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy %1 to %2 with turbo off on every key?
This replaces the profile there, &quot;%3&quot;.</source>
        <extracomment>%1 the profile copied, %2 the profile written, %3 that profile&apos;s name, which the copy replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將 %1 複製到 %2 並關閉所有按鍵的連發？
這會取代該處的配置「%3」。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied %1 to %2 with turbo off</source>
        <extracomment>A note after a copy without turbo: %1 the profile copied, %2 the profile written.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已將 %1 複製到 %2，連發已關閉</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <extracomment>A profile with its name, in lists: &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The restore was cut short when the board was unplugged.
Written: %1
Not written: %2
Restore again to write the rest.</source>
        <translation>還原因設備被拔除而中斷。
已寫入：%1
未寫入：%2
請再還原一次以寫入其餘配置。</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="+67"/>
        <source>Choose the type of console and panel layout</source>
        <translation>選擇主機與面板布局種類</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a game console</source>
        <translation>選擇一個遊戲機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the type of direction control</source>
        <translation>選擇方向控制類型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Xbox Original</source>
        <translation>Xbox Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox 360</source>
        <translation>Xbox 360</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xbox One
Series X|S</source>
        <translation>Xbox One
Series X|S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stick</source>
        <translation>以搖桿操控方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button</source>
        <translation>以按鍵操控方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/layout_screen.cpp" line="+116"/>
        <location filename="../ui/name_dialog.cpp" line="+40"/>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+16"/>
        <source>no function</source>
        <translation>無功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1: sends %2, turbo %3</source>
        <translation>按鍵 %1：送出 %2，連發%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="-16"/>
        <source>Edit config name</source>
        <translation>編輯配置名稱</translation>
    </message>
    <message>
        <location filename="../ui/library_dialog.cpp" line="-9"/>
        <source>Profile library</source>
        <extracomment>The dialog&apos;s title, and the board menu&apos;s entry that opens it.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current profile: %1</source>
        <extracomment>%1 the profile shown on the main screen, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">目前的配置：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept in %1</source>
        <extracomment>%1 the library&apos;s folder.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">存放於 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles in the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中的配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo keys</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連發按鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">儲存時間</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot be used: %1</source>
        <extracomment>A library file that cannot be used: %1 why, one sentence naming the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法使用：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No profiles yet. &quot;Save the current profile as…&quot; keeps the profile shown on the main screen.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">尚無配置。「將目前的配置另存為…」會保存主畫面顯示的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 files were read; the folder holds more.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">只讀取了前 %1 個檔案；資料夾中還有更多。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫沒有資料夾：XDG_DATA_HOME 和 HOME 都未設定。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library %1 could not be written: %2.</source>
        <extracomment>%1 the folder, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫入配置庫 %1：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save %1 into the library as:</source>
        <extracomment>%1 the profile shown, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將 %1 存入配置庫，名稱為：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name for &quot;%1&quot;:</source>
        <extracomment>%1 the library profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」的新名稱：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This name cannot be used: %1.</source>
        <extracomment>%1 why, &quot;the name is empty&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法使用此名稱：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/name_dialog.cpp" line="+4"/>
        <source>A profile name on the board cannot hold these characters: %1
Change the name, then confirm again.</source>
        <translation>設備上的配置名稱不能包含這些字元：%1
請修改名稱，然後再確認一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name takes %1 bytes on the board, more than the %2 a board name holds.</source>
        <extracomment>%1 the name&apos;s length in bytes, %2 the most a board name holds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此名稱在設備上佔 %1 個位元組，超過設備名稱可容納的 %2 個。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The library already has a profile named &quot;%1&quot;.
Replace it with %2?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中已有名為「%1」的配置。
要以 %2 取代它嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中已有名為「%1」的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <extracomment>%1 the new name, %2 the old file, %3 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置已儲存為「%1」，但無法刪除舊檔案 %2：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load &quot;%1&quot; from the library into %2?
This replaces the profile there, &quot;%3&quot;. When the library does not have that profile, it is saved into the library first.</source>
        <extracomment>%1 the library profile, %2 the profile it goes to (&quot;Xbox 360 profile 2&quot;), %3 the name of the one it replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要將配置庫中的「%1」載入到 %2 嗎？
這會取代那裡的配置「%3」。如果配置庫中沒有該配置，會先將它存入配置庫。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove &quot;%1&quot; from the library?
Its file is deleted; the board keeps what it holds.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要從配置庫中移除「%1」嗎？
它的檔案會被刪除；設備上的內容不變。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法刪除 %1：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not imported: %2.</source>
        <extracomment>%1 the file, %2 why, &quot;it is not a whole profile file&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未匯入 %1：%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added to the library:
%1</source>
        <extracomment>%1 the names added, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已加入配置庫：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the library already:
%1</source>
        <extracomment>%1 the names the library had already, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中已有：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法將配置儲存到此檔案：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported &quot;%1&quot; to %2.</source>
        <extracomment>%1 the library profile, %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已將「%1」匯出到 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <extracomment>Notes on the main screen after a load. %1 the library profile, %2 the profile written, &quot;Xbox 360 profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已將「%1」載入到 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %1 held is kept in the library as &quot;%2&quot;.</source>
        <extracomment>%1 the profile written, %2 the name its own profile was saved into the library under.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 原本的配置已存入配置庫，名稱為「%2」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already holds &quot;%2&quot;; nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已是「%2」；未寫入任何內容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing was written to the board.</source>
        <extracomment>%1 the profile, %2 the library&apos;s folder, %3 why.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 的配置不在配置庫中，且無法存入配置庫 %2（%3），因此未寫入設備。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the current profile as…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將目前的配置另存為…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load into the current profile…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">載入到目前的配置…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重新命名…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">移除…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">匯入…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">匯出…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">關閉</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+25"/>
        <source>Device connection instructions

    Please follow the steps below to enter the function setting mode:

	Step 1. Hold the button VIEW.
	Step 2. Connect your Arcade stick to the PC.</source>
        <translation>設備連接說明

        請按照以下步驟進入功能設定模式：

	步驟1.按住VIEW按鈕。
	步驟2.將您的大搖台連接至PC。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading   ......</source>
        <translation>Loading   ......</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving    ......</source>
        <translation>Saving    ......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving    %1 / %2</source>
        <translation>Saving    %1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to open the board at %1.</source>
        <translation>無權開啟位於 %1 的設備。</translation>
    </message>
    <message>
        <location filename="../app/failures.cpp" line="+5"/>
        <source>The board&apos;s device node %1 has gone (%2).
The board was unplugged or reset: plug it in again.</source>
        <translation>設備的裝置節點 %1 已消失（%2）。
設備已被拔除或重設：請重新插上設備。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 could not be opened:
%2.
Unplug the board and plug it in again.</source>
        <translation>無法開啟位於 %1 的設備：
%2。
請拔除設備後重新插上。</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+1"/>
        <source>The udev rule %1 is installed; apply it with</source>
        <translation>udev 規則 %1 已安裝，請執行以下指令套用：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The udev rule %1 is not installed.
Install the korvo-arcade package (or copy the rule file
to /etc/udev/rules.d), then run</source>
        <translation>udev 規則 %1 尚未安裝。
請安裝 korvo-arcade 套件（或將規則檔複製到
/etc/udev/rules.d），然後執行：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or unplug and replug the board.</source>
        <translation>或重新插拔設備。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board is in use by %1.

The tool reads the board as soon as that program ends.</source>
        <translation>設備正由 %1 使用中。

該程式結束後，本工具會自動讀取設備。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program</source>
        <translation>另一個程式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 cannot be locked (%2),
so the tool does not use it. It tries again shortly.</source>
        <translation>無法鎖定位於 %1 的設備（%2），
因此本工具不使用它。稍後會再試一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading   %1 / %2</source>
        <translation>Loading   %1 / %2</translation>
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
        <translation>回主頁</translation>
    </message>
    <message>
        <location filename="../ui/layout_screen.cpp" line="-15"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="-5"/>
        <location line="+6"/>
        <source>All Default</source>
        <translation>默認設定</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>1. Press and hold the button to move and adjust the layout.
2. Overlapping buttons can swap layout positions.</source>
        <translation>1.按住按鈕能夠移動調整佈局。
2.重疊按鈕能夠交換佈局位置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Swappable</source>
        <translation>可交換</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="+124"/>
        <source>1. Arcade operation test, adjust button layout.
2. Select the configuration and modify the name.
3. Perform function setting operations.</source>
        <translation>1. 搖台操作測試，調整按鈕擺設。
2. 選擇配置與修改名稱。
3. 進行功能設定操作。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>Remap</source>
        <translation>按鈕定義</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Turbo</source>
        <translation>連發設定</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Export</source>
        <translation>資料匯出</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Import</source>
        <translation>資料匯入</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Layout</source>
        <translation>按鈕擺設</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose
Console</source>
        <translation>選擇主機</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change the function each key sends</source>
        <translation>更改每個按鍵送出的功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn turbo on or off per key and choose its speed</source>
        <translation>開關各按鍵的連發並選擇連發速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current profile to a file</source>
        <translation>將目前的配置存成檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load a profile from a file</source>
        <translation>從檔案讀入配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange the key pictures</source>
        <translation>調整按鈕圖示的擺設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Console</source>
        <translation>選擇主機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the console and the direction control</source>
        <translation>選擇主機與方向控制類型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit profile name</source>
        <translation>編輯配置名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the profile name</source>
        <translation>編輯配置名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board menu</source>
        <translation>設備選單</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up or restore the whole board, and About</source>
        <translation>備份或還原整個設備，以及關於本工具</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not read</source>
        <translation>未讀取</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Turbo on: not allowed in tournaments</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連發開啟：比賽中不允許</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on the turbo screen, or use &quot;Copy without turbo…&quot; in the board menu, before you play in one.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此配置有按鍵開啟了連發。比賽禁止連發：參賽前請在連發畫面關閉，或使用設備選單中的「複製（關閉連發）…」。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <extracomment>A profile&apos;s accessible name with its turbo mark: &quot;Profile 1: Street, Turbo on: not allowed in tournaments&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1，%2</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>Profile %1: %2</source>
        <translation>配置 %1：%2</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="+29"/>
        <source>The profile could not be saved to this file.</source>
        <translation>無法將配置儲存至此檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be opened.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is too short to be a profile file.</source>
        <translation>檔案太短，不是有效的配置檔。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not a Korvo profile file.</source>
        <translation>這不是 Korvo 配置檔。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file holds a key function this board does not know.</source>
        <translation>配置檔含有此設備不認得的按鈕功能。</translation>
    </message>
    <message>
        <location filename="../ui/remap_screen.cpp" line="-10"/>
        <source>1. Click the function-button you want to change.
2. Click the button-function you want to change.</source>
        <translation>1.點擊要更改的功能按鈕。
2.點擊要更改的按鈕功能。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/turbo_screen.cpp" line="-9"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function: %1</source>
        <translation>功能：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translation>默認設定</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-5"/>
        <source>1.Click the button to turn on or off the turbo function.
2.Adjust the turbo speed of the buttons.</source>
        <translation>1.單擊該按鈕可以開啟或關閉連發功能。
2.調整按鈕的連發速度。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>All Clean</source>
        <translation>全關閉</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Note:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Select</source>
        <translation>速度選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit/Sec.</source>
        <translation>Hit/Sec.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turbo speed up</source>
        <translation>加快連發速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faster turbo</source>
        <translation>加快連發速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo speed down</source>
        <translation>減慢連發速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower turbo</source>
        <translation>減慢連發速度</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+29"/>
        <source>%1 while %2 runs</source>
        <extracomment>The profile a game holds while it runs: %1 the slot (&quot;og/2&quot;), %2 the game (&quot;SF6.exe&quot;).</extracomment>
        <translation>%1（%2 執行中）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is active for %2, but without &quot;%3&quot; from the profile library: %4</source>
        <extracomment>A game&apos;s profile from the library was not put onto its slot, which is active all the same. %1 the profile (&quot;Xbox Original profile 2&quot;), %2 the game (&quot;SF6.exe&quot;), %3 the library profile, %4 why, a sentence of its own.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已為 %2 啟用，但未載入配置庫中的「%3」：%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the library has no profile of that name.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中沒有這個名稱的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board cannot hold its name in the interface language&apos;s code page.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備無法以介面語言的字碼頁保存它的名稱。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the board did not take it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有接受寫入。</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-30"/>
        <source>mixed</source>
        <extracomment>The turbo speed shown when the keys with turbo on run at different speeds.</extracomment>
        <translation>混合</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+5"/>
        <source>No function</source>
        <extracomment>The tooltip of a key that sends nothing (its picture is a blank disc).</extracomment>
        <translation>無功能</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="-135"/>
        <source>Backed up %1 profiles to %2</source>
        <extracomment>A note after a backup: %1 the number of profiles (always all of them), %2 the file.</extracomment>
        <translation>已將 %1 個配置備份至 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported the profile to %1</source>
        <extracomment>A note after an export: %1 the file.</extracomment>
        <translation>已將配置匯出至 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restored from the backup: %1</source>
        <extracomment>A note after a restore: %1 the profiles written to the board (&quot;Xbox 360 profile 2, Xbox One profile 1&quot;).</extracomment>
        <translation>已從備份還原：%1</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+6"/>
        <source>Config %1</source>
        <extracomment>The name of a profile the board holds no name for: %1 its number, 1 to 4.</extracomment>
        <translation>Config %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Key %1: sends %2, turbo on at %3 hits a second</source>
        <extracomment>A key&apos;s name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the function it sends, %3 its turbo speed in hits a second.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵 %1：送出 %2，連發開啟，每秒 %3 次</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="+5"/>
        <source>This interface language writes profile names in code page %1, which has no %2.
Change the name, or start the tool in a language that writes them: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此介面語言以字碼頁 %1 寫入配置名稱，其中沒有 %2。
請修改名稱，或以能寫入這些字元的語言啟動本工具：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This interface language writes profile names in code page %1, which has no %2, nor does any other language&apos;s.
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此介面語言以字碼頁 %1 寫入配置名稱，其中沒有 %2，其他語言的字碼頁也沒有。
請修改名稱，然後再確認一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of at most %2 characters</source>
        <extracomment>What a reader hears of the name field&apos;s limit: %1 the characters typed, %2 the most it takes.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 個字元，最多 %2 個</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="-6"/>
        <source>This file is too large to be a profile file, which is 109 bytes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案太大，不是配置檔（配置檔為 109 位元組）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a backup of the whole board, not a profile file.
To write it to the board, choose “%1” in the menu (right click).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">這是整個設備的備份，不是配置檔。
要將它寫入設備，請在選單（按右鍵）中選擇「%1」。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import the profile “%1” from %2?
It replaces %3, “%4”, on the board.</source>
        <extracomment>Before an import: %1 the file&apos;s profile name, %2 the file, %3 the profile it replaces (&quot;Xbox 360 profile 2&quot;), %4 that profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要從 %2 匯入配置「%1」嗎？
它會取代設備上的 %3「%4」。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported “%1” into %2</source>
        <extracomment>After an import: %1 the profile name written, %2 the profile (&quot;Xbox 360 profile 2&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已將「%1」匯入 %2</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <location filename="../cli/game_run.cpp" line="+235"/>
        <source>cannot start %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法啟動 %1：%2。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>cannot run %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法執行 %1：%2。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>the switch to %1 waits %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">切換到 %1 需要等待：%2</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>no board; the game runs without %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">沒有裝置；遊戲在沒有 %1 的情況下執行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game runs without %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">遊戲在沒有 %1 的情況下執行：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not made active again: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 未能再次設為使用中：%2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>&quot;%1&quot; is not a slot (%2); the game runs without a switch.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是有效的配置位置（%2）；遊戲將在不切換配置的情況下執行。</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>run a game with a slot of its own, then go back to the chosen profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以專屬配置執行遊戲，結束後回到您選擇的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the slot active while the command runs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指令執行期間使用的配置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the slot made active when the command ends (default: the profile chosen in the window)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指令結束時設為使用中的配置（預設：視窗中選擇的配置）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command and its arguments, after &quot;--&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指令及其參數，放在「--」之後</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="+22"/>
        <source>korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board (0c12:0bf7), and watch its keys. The configuration window and this program never use the board at the same time.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">korvo-tavrel-cli：備份、還原、顯示與編輯 Korvo 大搖台（0c12:0bf7）的十二組配置，並觀察其按鍵。設定視窗與本程式絕不會同時使用設備。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>the output could not be written%1; the command&apos;s result is lost.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫出輸出%1；指令的結果已遺失。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is not a command. The commands are %2 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是指令。指令有 %2（請參閱 --help）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a command; did you mean &quot;%2&quot;? The commands are %3 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是指令；您是指「%2」嗎？指令有 %3（請參閱 --help）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print this help message and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">印出這份說明後結束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program version information and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">顯示程式版本資訊後結束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the board at this device path (see &quot;list&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">使用此裝置路徑上的設備（請參閱「list」）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>use a simulated board with demo profiles instead of hardware; it keeps changes between commands</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">使用含示範配置的模擬設備代替硬體；指令之間會保留變更</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>with --demo: start the simulated board afresh, from the demo&apos;s own profiles</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">搭配 --demo：以示範配置重新開始模擬設備</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="+55"/>
        <source>the udev rule %1 is installed; apply it with %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 規則 %1 已安裝；請以 %2 套用，或重新插拔設備</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see &quot;Permissions&quot; in the README), then run %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 規則 %1 尚未安裝；請安裝 korvo-arcade 套件（或將規則檔複製到 /etc/udev/rules.d，請參閱 README 的「Permissions」一節），然後執行 %2，或重新插拔設備</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>the board at %1 cannot be opened (%2): no permission; %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法開啟位於 %1 的設備（%2）：沒有權限；%3。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or reset; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法開啟位於 %1 的設備（%2）：其裝置節點已消失，設備已被拔除或重設；請插上設備後再試一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the board, and if it still fails, look for the board&apos;s errors in the kernel log (&quot;journalctl -k&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法開啟位於 %1 的設備（%2）：系統開啟失敗；請拔除並重新插上設備，若仍失敗，請在核心日誌（&quot;journalctl -k&quot;）中查看設備的錯誤。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>no Korvo board (0c12:0bf7) was found; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">找不到 Korvo 設備（0c12:0bf7）；請插上設備後再試一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no Korvo board at %1; &quot;korvo-tavrel-cli list&quot; shows the boards found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 沒有 Korvo 設備；「korvo-tavrel-cli list」會列出找到的設備。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the board at %1 cannot be locked (%2), so it is not used; try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法鎖定位於 %1 的設備（%2），因此不使用它；請再試一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">另一個程式</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board at %1 is in use by %2; close the configuration window or wait for that command to end, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">位於 %1 的設備正由 %2 使用中；請關閉設定視窗或等待該指令結束，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../cli/restore.cpp" line="+37"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the board took the change to %1 but reads back something else</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備接受了對%1的變更，但讀回的內容不同</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/session.cpp" line="+17"/>
        <source> (the board was disconnected)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">（設備已中斷連線）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board did not take the change to %1%2; %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有接受對%1的變更%2；%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore stopped: %1; slots written before it: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">還原已停止：%1；在此之前已寫入的配置：%2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not restored, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未還原 %1，沒有寫入任何內容：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>write a backup file to the board: only the slots that differ, each read back and compared</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將備份檔寫入設備：只寫入不同的配置，每組都讀回比對</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the backup file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">備份檔；- 表示標準輸入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print what would change and write nothing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">印出會變更的內容，不寫入任何東西</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>restore only this slot (repeat for more)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">只還原此配置（可重複指定）</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-7"/>
        <source>profile %1 of %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 的配置 %1（%3）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read from the board%2; check that the board is in configuration mode, then unplug it and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法從設備讀取%1%2；請確認設備處於設定模式，然後拔下設備再重新插上。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the board did not take the change to %1%2; %3; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有接受對%1的變更%2；%3；請檢查連線，然後再試一次。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the board did not switch to %1%2; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備沒有切換至%1%2；請檢查連線，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+131"/>
        <source>cannot read %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法讀取 %1：%2。</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="+31"/>
        <source>%1, line %2: %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1，第 %2 行：%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The rules read before stay.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">先前讀取的規則仍然有效。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 runs, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 正在執行，但 %2 未能設為使用中：%3 稍後會再試一次。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已結束，但 %2 未能設為使用中：%3 稍後會再試一次。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>make a game&apos;s slot active while the game runs (games.conf)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">遊戲執行期間使用該遊戲的配置（games.conf）</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="+41"/>
        <source>write all twelve slots into one JSON file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將全部十二組配置寫入一個 JSON 檔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the backup file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">備份檔；- 表示標準輸出</translation>
    </message>
    <message>
        <location filename="../cli/edit_slot.cpp" line="+30"/>
        <location filename="../cli/library.cpp" line="+346"/>
        <source>the board took the change to %1 but reads back something else.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備接受了對%1的變更，但讀回的內容不同。</translation>
    </message>
    <message>
        <location filename="../cli/edits.cpp" line="+59"/>
        <source>&quot;%1&quot; is not a key; keys are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是按鍵；按鍵有 %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a function; functions are %2 and %3 (the key&apos;s own).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是功能；功能有 %2 以及 %3（按鍵本身的功能）。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is not a turbo speed; speeds are %2 hits a second.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是連發速度；速度有每秒 %2 次。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../cli/library.cpp" line="-253"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱包含設備名稱在字碼頁 %1 中無法容納的字元：%2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name is empty.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱是空的。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+5"/>
        <source>the name is %1 bytes, longer than %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱有 %1 個位元組，超過 %2。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>give a key a function (and turn its turbo on or off), as the remap screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指定按鍵的功能（並開關其連發），如同按鈕定義畫面的儲存</translation>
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
        <translation type="unfinished">配置</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>the key, named by its own function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵，以其本身的功能命名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the function it sends; DEFAULT for its own</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵送出的功能；DEFAULT 表示其本身的功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turbo of the key</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵的連發</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>set the turbo speed of a slot, as the turbo screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定配置的連發速度，如同連發設定畫面的儲存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">每秒次數，如連發設定畫面所示：5、10、15、20 或 25</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>rename a slot (at most 32 bytes in the language&apos;s code page)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重新命名配置（在該語言的字碼頁中最多 32 個位元組）</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+39"/>
        <source>the new name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">新名稱</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy one slot&apos;s keys and name onto another slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將一組配置的按鍵與名稱複製到另一組配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot copied</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">被複製的配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot written</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">被寫入的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switch turbo off on every key of the copy (for tournaments; see &quot;check&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">關閉複本所有按鍵的連發（用於比賽；參見 &quot;check&quot;）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make a slot the board&apos;s active slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置設為設備目前使用的配置</translation>
    </message>
    <message>
        <location filename="../cli/list.cpp" line="+21"/>
        <source>no Korvo board (0c12:0bf7) was found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">找不到 Korvo 設備（0c12:0bf7）。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>list the boards found: device path, vendor:product, access</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">列出找到的設備：裝置路徑、vendor:product、存取權</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="-109"/>
        <source>it is shorter than a profile file (109 bytes)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它比配置檔（109 位元組）短</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;Korvo&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是以「Korvo」開頭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a key has a function code above 23</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">有按鍵的功能代碼大於 23</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot read the profile file %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法讀取配置檔 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a profile file, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不是配置檔，沒有寫入任何內容：%2。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write one slot into a 109-byte profile file (the window&apos;s format)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將一組配置寫成 109 位元組的配置檔（視窗的格式）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the profile file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置檔；- 表示標準輸出</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>write a profile file (the window&apos;s format) into one slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置檔（視窗的格式）寫入一組配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置檔；- 表示標準輸入</translation>
    </message>
    <message>
        <location filename="../cli/watch.cpp" line="+32"/>
        <source>Press keys on the stick; Ctrl+C ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">請按下大搖台上的按鍵；按 Ctrl+C 結束。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the board stopped answering; check that it is still plugged in.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設備停止回應；請確認設備仍然連接著。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print held keys as they change, until Ctrl+C (an input test)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵變化時印出按住的按鍵，直到按下 Ctrl+C（輸入測試）</translation>
    </message>
    <message>
        <location filename="../cli/show.cpp" line="+39"/>
        <source>show slots: name, and each key&apos;s function, turbo and speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">顯示配置：名稱，以及每個按鍵的功能、連發與速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>slots to show (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要顯示的配置（未指定時顯示全部十二組）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print JSON (the backup file&apos;s slot entries, all 24 keys) on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在標準輸出印出 JSON（備份檔的配置項目，全部 24 個按鍵）</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-23"/>
        <location filename="../cli/show.cpp" line="+4"/>
        <source>also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">也列出沒有畫面顯示的按鍵（KEY0、KEY3、KEY16..KEY23）</translation>
    </message>
    <message>
        <location filename="../config/message.cpp" line="+65"/>
        <source>%1, %2</source>
        <extracomment>Between two items of a list, &quot;one/1, og/2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1、%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 or %2</source>
        <extracomment>Before the last of a list of choices, &quot;5, 10, 15, 20 or 25&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 或 %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not a slot; slots are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是槽位；槽位為 %2。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="-12"/>
        <source>%1 is not a regular file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不是一般檔案，因此不讀取。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is larger than %2, the limit for this kind of file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 大於此類檔案的上限 %2，因此不讀取。</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="+36"/>
        <source>expected &quot;process name = slot&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">應為「程序名稱 = 槽位」。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the process name is missing before &quot;=&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「=」前缺少程序名稱。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; already has a rule.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」已有規則。</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+241"/>
        <source>the file nests deeper than %1 levels</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案的巢狀層級超過 %1 層</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the member &quot;%1&quot; appears twice at the top level</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">成員「%1」在最上層出現兩次</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the member &quot;%1&quot; appears twice in %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">成員「%1」在 %2 中出現兩次</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>the file is not valid JSON (line %1, column %2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案不是有效的 JSON（第 %1 行，第 %2 欄）</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+75"/>
        <source>the file is not valid JSON</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案不是有效的 JSON</translation>
    </message>
    <message>
        <location line="+322"/>
        <location filename="../config/profile_library.cpp" line="+156"/>
        <source>the file is larger than %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案大於 %1</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>%1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1：%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">槽位 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1, key %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">槽位 %1，按鍵 %2（%3）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>slot %1, a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">槽位 %1，某個按鍵項目</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../config/profile_library.cpp" line="+17"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是整數</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../config/profile_library.cpp" line="+15"/>
        <source>&quot;%1&quot; is not text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是文字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not true or false</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是 true 或 false</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a list</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」不是清單</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">缺少「%1」</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the file is not a backup: it holds no JSON object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案不是備份：其中沒有 JSON 物件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is not a backup: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案不是備份：「format」不是「%1」</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../config/profile_library.cpp" line="-11"/>
        <source>the file has version %1, newer than this tool reads (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案版本為 %1，比本工具可讀取的版本（%2）新</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../config/profile_library.cpp" line="+5"/>
        <source>the file has version %1, which does not exist</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案版本為 %1，此版本不存在</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此項目不是物件</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">沒有槽位 %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;name_hex&quot; is not a string of hex byte pairs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「name_hex」不是由十六進位位元組組成的字串</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱含有字碼頁 %1 的控制板名稱無法容納的字元：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name is %1 bytes, longer than %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱為 %1 位元組，超過 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds the byte 0x%1, which ends a name on the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱含有位元組 0x%1，它在控制板上表示名稱結束</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;name&quot; does not match &quot;name_hex&quot;, which holds &quot;%1&quot;; correct one of them, or remove &quot;name_hex&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「name」與「name_hex」不符，「name_hex」為「%1」；請修正其中之一，或刪除「name_hex」</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>function &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未知的功能「%1」</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>speed %1 is outside %2..%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">速度 %1 不在 %2..%3 範圍內</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1 shares its bit with turbo, so turbo must be true</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">功能 %1 與連發共用位元，因此 turbo 必須為 true</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>function %1 with turbo on reads back as %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">功能 %1 開啟連發時會讀回為 %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a key entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">某個按鍵項目不是物件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>key &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未知的按鍵「%1」</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>%1 appears twice</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 出現兩次</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+19"/>
        <source>%1 is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">缺少%1</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+3"/>
        <source>%1 does not exist.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不存在。</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="-306"/>
        <source>the file holds more than %1 values, far more than a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案含有超過 %1 個值，遠多於備份所含</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-97"/>
        <source>cannot keep the demo board in %1: %2; the next command starts from the demo&apos;s own profiles.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法將示範控制板保存在 %1：%2；下一個指令將從示範的預設設定檔開始。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Reading slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">正在讀取槽位 %1 / %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">正在寫入槽位 %1 / %2</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-116"/>
        <location filename="../cli/profile_file.cpp" line="-107"/>
        <location filename="../cli/session.cpp" line="+19"/>
        <source>standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">標準輸入</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="+43"/>
        <source>the configuration window holds no board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定視窗沒有連接設備。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the configuration window is busy and would make the switch only %1; the request was withdrawn and nothing changed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定視窗忙碌中，須等到%1後才會切換；請求已撤回，沒有任何變更。</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+90"/>
        <source>until the window&apos;s work on the board ends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">視窗對設備的操作結束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until the window&apos;s dialog closes</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">視窗的對話框關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until the window is back on its main screen</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">視窗回到主畫面</translation>
    </message>
    <message>
        <location filename="../cli/check.cpp" line="+32"/>
        <source>ready: no key has turbo on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">可參賽：沒有按鍵開啟連發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ready: turbo is on for %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">不可參賽：%1 開啟了連發</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: keys %1 all send %2; some rule sets allow each button only once</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">警告：按鍵 %1 都送出 %2；有些比賽規則每個按鈕只允許一次</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No slot checked has turbo on.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檢查的配置都沒有開啟連發。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo is on in %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 開啟了連發。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>check slots for tournaments: turbo on any key, and keys sending the same button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檢查配置是否可參賽：任何按鍵的連發，以及送出相同按鈕的按鍵</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slots to check (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要檢查的配置（未指定時為全部十二個）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the result as JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在標準輸出以 JSON 印出結果</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="-61"/>
        <source>%1 is not used: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不會被使用：%2。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is not a library profile: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案不是配置庫的配置：「format」不是「%1」</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>the name is not UTF-8 text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱不是 UTF-8 文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is empty</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱是空的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is only spaces</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱只有空格</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name is %1 characters long; a board name holds at most %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名稱有 %1 個字元；設備上的名稱最多 %2 個</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the profile library %1 cannot be read: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法讀取配置庫 %1：%2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not used: it gives the name &quot;%2&quot;, which %3 gives already; rename or remove one of them.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不會被使用：名稱「%2」已由 %3 使用；請重新命名或刪除其中一個。</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-323"/>
        <source>the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫沒有資料夾：XDG_DATA_HOME 和 HOME 都沒有設定。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the profile library has no profile named &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; lists it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中沒有名為「%1」的配置；「korvo-tavrel-cli library」會列出配置庫。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile library has no profile named &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中沒有名為「%1」的配置；您是指「%2」嗎？</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the profile library %1 cannot be created: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法建立配置庫 %1：%2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+98"/>
        <location line="+32"/>
        <source>cannot write to the profile library %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫入配置庫 %1：%2。</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2); choose another name, or add --replace to replace it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中已有名為「%1」的配置（%2）；請選擇其他名稱，或加上 --replace 來取代它。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中已有名為「%1」的配置（%2）。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置已儲存為「%1」，但無法刪除舊檔案 %2：%3。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot remove %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法刪除 %1：%2。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a profile the library does not have, and it could not be kept in the profile library %2 (%3), so nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 中的配置不在配置庫中，且無法保存到配置庫 %2（%3），因此沒有寫入任何內容。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is not imported: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不會被匯入：%2。</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="+83"/>
        <source>it is not a whole profile file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是完整的配置檔</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it is not a profile file, a library profile or a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是配置檔、配置庫的配置，也不是備份</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="+53"/>
        <source>cannot write %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫入 %1：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>keep named profiles on the computer and put them on the board (list when no command is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在電腦上保存具名的配置並寫入設備（未指定指令時列出）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the library profile&apos;s name (letter case aside)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置庫中配置的名稱（不分大小寫）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the library: name, turbo keys, when saved, and any bad file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">列出配置庫：名稱、連發按鍵、儲存時間，以及無法使用的檔案</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show a library profile as show shows a slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以 show 顯示槽位的方式顯示配置庫中的配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the library file&apos;s JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置庫檔案的 JSON 輸出到標準輸出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save the profile a slot holds into the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將槽位中的配置儲存到配置庫</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name to keep it under</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">儲存時使用的名稱</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>replace a library profile of that name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">取代配置庫中同名的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>put a library profile onto a slot, writing only what differs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置庫中的配置寫入槽位，只寫入不同的部分</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rename a library profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重新命名配置庫中的配置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove a profile from the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">從配置庫刪除配置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>add profile files (109 bytes), library files or whole backups (twelve profiles) to the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置檔（109 位元組）、配置庫檔案或整份備份（十二組配置）加入配置庫</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the files; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案；- 代表標準輸入</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write a library profile as a 109-byte profile file, or JSON with --json</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">將配置庫中的配置寫成 109 位元組的配置檔，或以 --json 寫成 JSON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">檔案；- 代表標準輸出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the library file&apos;s JSON, to share with another computer</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">寫出配置庫檔案的 JSON，以便與其他電腦分享</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+113"/>
        <source>key %1 (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按鍵 %1（%2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">某個按鍵項目</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="-10"/>
        <source>expected &quot;process name = slot&quot; or &quot;process name = slot profile NAME&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">應為「程序名稱 = 槽位」或「程序名稱 = 槽位 profile 名稱」。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile&apos;s name cannot be used: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法使用此設定檔名稱：%1。</translation>
    </message>
    <message>
        <location filename="../cli/game_run.cpp" line="-9"/>
        <source>the profile library&apos;s profile put onto SLOT first (only what differs)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">先寫入 SLOT 的設定檔庫中的設定檔（僅寫入不同部分）</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 啟動的 1 個行程仍在執行，%1 保持作用中：%3；按 Ctrl+C 立即返回</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%3 啟動的 %2 個行程仍在執行，%1 保持作用中：%4；按 Ctrl+C 立即返回</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="-97"/>
        <source>%1: names of 15 bytes or more match only a program file or the first word of a command line, never a script&apos;s name: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1：15 位元組以上的名稱只會比對程式檔或命令列的第一個字，不會比對腳本名稱：%2</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="-20"/>
        <source>%1 The configuration window is not asked, and running games are not recorded.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不會詢問設定視窗，也不會記錄執行中的遊戲。</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="-30"/>
        <source>%1 is missing; %2 shows what the command takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">缺少 %1；%2 會說明此指令需要的內容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command does not take %1; %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此指令不接受 %1；%2 會說明它需要的內容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the command line is not right (%1); %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指令列不正確（%1）；%2 會說明它需要的內容。</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-141"/>
        <source>With --demo, the command runs on a simulated board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加上 --demo，指令會在模擬設備上執行。</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="-15"/>
        <source>cannot write the backup file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫入備份檔 %1：%2。</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="+8"/>
        <source>%1 is a backup of the whole board, not a profile file, so nothing was written; &quot;korvo-tavrel-cli restore FILE&quot; writes a backup to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 是整個設備的備份，不是配置檔，因此沒有寫入任何內容；「korvo-tavrel-cli restore FILE」可將備份寫入設備。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a profile file is binary, so it is not written to a terminal; give a file name, or send the output to a file or a program (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置檔是二進位資料，因此不會寫到終端機；請指定檔名，或將輸出導向檔案或程式（「&gt; street.bin」、「| korvo-tavrel-cli import 360/1 -」）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write the profile file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">無法寫入配置檔 %1：%2。</translation>
    </message>
</context>
</TS>
