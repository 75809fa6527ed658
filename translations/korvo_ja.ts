<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Korvo</name>
    <message>
        <location filename="../app/failures.cpp" line="+21"/>
        <source>Profile %2 of %1 could not be read from the board.
Check that the board is connected and in configuration mode, then choose the profile again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスから %1 のプロファイル %2 を読み込めませんでした。
デバイスが接続され設定モードになっていることを確認し、もう一度プロファイルを選んでください。それでも読み込めない場合は、デバイスを抜き差ししてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.
Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスから %1 のプロファイル %2 を読み込めなかったため、変更は保存されていません。編集内容は残っています。
接続を確認してから、もう一度保存してください。それでも読み込めない場合は、デバイスを抜き差ししてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile %2 of %1 could not be read from the board, so the new name was not saved.
Check the connection, then choose the profile and rename it again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスから %1 のプロファイル %2 を読み込めなかったため、新しい名前は保存されていません。
接続を確認してから、プロファイルを選んでもう一度名前を変更してください。それでも読み込めない場合は、デバイスを抜き差ししてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the file was not written to it.
Check the connection, then choose the profile and import the file again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスから %1 のプロファイル %2 を読み込めなかったため、ファイルは書き込まれていません。
接続を確認してから、プロファイルを選んでもう一度ファイルを読み込んでください。それでも読み込めない場合は、デバイスを抜き差ししてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The board did not take the change.
Check the connection, then save again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは変更を受け付けませんでした。
接続を確認してから、もう一度保存してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the copy to profile %2 of %1.
Check the connection, then copy again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは %1 のプロファイル %2 へのコピーを受け付けませんでした。
接続を確認してから、もう一度コピーしてください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the library profile on profile %2 of %1.
Check the connection, then load it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは %1 のプロファイル %2 へのライブラリのプロファイルを受け付けませんでした。
接続を確認してから、もう一度読み込んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the new name.
Check the connection, then choose the profile and rename it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは新しい名前を受け付けませんでした。
接続を確認してから、プロファイルを選んでもう一度名前を変更してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the imported profile.
Check the connection, then choose the profile and import the file again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは読み込んだプロファイルを受け付けませんでした。
接続を確認してから、プロファイルを選んでもう一度ファイルを読み込んでください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The board did not switch to profile %2 of %1.
Check the connection, then choose the profile again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは %1 のプロファイル %2 に切り替わりませんでした。
接続を確認してから、もう一度プロファイルを選んでください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings could not be saved to %1: %2.
Your choice stays in effect until the tool is closed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定を %1 に保存できませんでした：%2。
ツールを閉じるまで、選択は有効です。</translation>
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
        <translation type="unfinished">デバイス全体のバックアップ (*.json)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles (*.bin *.json)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイル (*.bin *.json)</translation>
    </message>
    <message>
        <location filename="../ui/board_files.cpp" line="+37"/>
        <source>Back up the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイス全体をバックアップ…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイス全体を復元…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy without turbo…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射なしでコピー…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile library…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バージョン情報</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップをこのファイルに保存できませんでした：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/library_dialog.cpp" line="+86"/>
        <source>The file could not be opened: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルを開けませんでした：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This backup cannot be used: %1.
Nothing was written to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このバックアップは使用できません：%1。
デバイスには何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board already holds this backup.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスの内容はすでにこのバックアップと同じです。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup differs from the board in %1 profile(s):
%2
Write them to the board?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">次の %1 個のプロファイルは、バックアップとデバイスの内容が異なります：
%2
デバイスに書き込みますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board did not take the restore.
Written: %1
Not written: %2
Check the connection, then restore again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは復元を受け付けませんでした。
書き込み済み：%1
未書き込み：%2
接続を確認してから、もう一度復元してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/library_dialog.cpp" line="-39"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvo Arcade Configuration Tool %1

Settings file: %2
%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo アーケードスティック設定ツール %1

設定ファイル：%2
%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイス：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No board is held. When the board cannot be opened, see &quot;Permissions&quot; in the README.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスが接続されていません。デバイスを開けないときは、README の「Permissions」を参照してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 profile %2</source>
        <extracomment>A profile as the user knows it, &quot;Xbox 360 profile 2&quot;: %1 the console, %2 the profile number.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 プロファイル %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>Between the profiles of a list, &quot;Xbox 360 profile 1, Xbox One profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">、</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copy %1 with turbo off on every key, for tournaments. Copy it to:</source>
        <extracomment>The list of a copy without turbo: %1 the profile shown, which is copied.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を、すべてのボタンの連射をオフにしてコピーします（大会用）。コピー先：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy %1 to %2 with turbo off on every key?
This replaces the profile there, &quot;%3&quot;.</source>
        <extracomment>%1 the profile copied, %2 the profile written, %3 that profile&apos;s name, which the copy replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を %2 に、すべてのボタンの連射をオフにしてコピーしますか？
コピー先のプロファイル「%3」は置き換えられます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied %1 to %2 with turbo off</source>
        <extracomment>A note after a copy without turbo: %1 the profile copied, %2 the profile written.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を連射オフで %2 にコピーしました</translation>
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
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスが取り外されたため、復元は途中で終わりました。
書き込み済み：%1
未書き込み：%2
残りを書き込むには、もう一度復元してください。</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="+67"/>
        <source>Choose the type of console and panel layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ゲーム機とパネル配置の種類を選択</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a game console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ゲーム機を選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the type of direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">方向操作の種類を選択</translation>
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
        <translation type="unfinished">スティック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/layout_screen.cpp" line="+116"/>
        <location filename="../ui/name_dialog.cpp" line="+40"/>
        <source>Confirm</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">確定</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+16"/>
        <source>no function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能なし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1: sends %2, turbo %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン %1：%2 を送信、連射%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">オン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">オフ</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="-16"/>
        <source>Edit config name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイル名の編集</translation>
    </message>
    <message>
        <location filename="../ui/library_dialog.cpp" line="-9"/>
        <source>Profile library</source>
        <extracomment>The dialog&apos;s title, and the board menu&apos;s entry that opens it.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current profile: %1</source>
        <extracomment>%1 the profile shown on the main screen, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">現在のプロファイル：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept in %1</source>
        <extracomment>%1 the library&apos;s folder.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存先：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles in the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリのプロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo keys</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射ボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存日時</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot be used: %1</source>
        <extracomment>A library file that cannot be used: %1 why, one sentence naming the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">使用できません：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No profiles yet. &quot;Save the current profile as…&quot; keeps the profile shown on the main screen.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルはまだありません。「現在のプロファイルに名前を付けて保存…」でメイン画面のプロファイルを保存できます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 files were read; the folder holds more.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">最初の %1 個のファイルだけを読み込みました。フォルダーにはさらにあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリのフォルダーがありません：XDG_DATA_HOME も HOME も設定されていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library %1 could not be written: %2.</source>
        <extracomment>%1 the folder, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ %1 に書き込めませんでした：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save %1 into the library as:</source>
        <extracomment>%1 the profile shown, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 をライブラリに保存する名前：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name for &quot;%1&quot;:</source>
        <extracomment>%1 the library profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」の新しい名前：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This name cannot be used: %1.</source>
        <extracomment>%1 why, &quot;the name is empty&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">この名前は使えません：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/name_dialog.cpp" line="+4"/>
        <source>A profile name on the board cannot hold these characters: %1
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスのプロファイル名には次の文字を使えません：%1
名前を変更してから、もう一度確定してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name takes %1 bytes on the board, more than the %2 a board name holds.</source>
        <extracomment>%1 the name&apos;s length in bytes, %2 the most a board name holds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">この名前はデバイス上で %1 バイトになり、名前に使える %2 バイトを超えます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The library already has a profile named &quot;%1&quot;.
Replace it with %2?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリには「%1」という名前のプロファイルがすでにあります。
%2 で置き換えますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリには「%1」という名前のプロファイルがすでにあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <extracomment>%1 the new name, %2 the old file, %3 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルは「%1」として保存されましたが、古いファイル %2 を削除できませんでした：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load &quot;%1&quot; from the library into %2?
This replaces the profile there, &quot;%3&quot;. When the library does not have that profile, it is saved into the library first.</source>
        <extracomment>%1 the library profile, %2 the profile it goes to (&quot;Xbox 360 profile 2&quot;), %3 the name of the one it replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリの「%1」を %2 に読み込みますか？
そこにあるプロファイル「%3」は置き換えられます。ライブラリにそのプロファイルがない場合は、先にライブラリへ保存します。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove &quot;%1&quot; from the library?
Its file is deleted; the board keeps what it holds.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリから「%1」を削除しますか？
ファイルは削除されます。デバイスの内容は変わりません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を削除できませんでした：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not imported: %2.</source>
        <extracomment>%1 the file, %2 why, &quot;it is not a whole profile file&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はインポートされませんでした：%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added to the library:
%1</source>
        <extracomment>%1 the names added, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリに追加しました：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the library already:
%1</source>
        <extracomment>%1 the names the library had already, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">すでにライブラリにあります：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルをこのファイルに保存できませんでした：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported &quot;%1&quot; to %2.</source>
        <extracomment>%1 the library profile, %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」を %2 にエクスポートしました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <extracomment>Notes on the main screen after a load. %1 the library profile, %2 the profile written, &quot;Xbox 360 profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」を %2 に読み込みました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %1 held is kept in the library as &quot;%2&quot;.</source>
        <extracomment>%1 the profile written, %2 the name its own profile was saved into the library under.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 にあったプロファイルは「%2」としてライブラリに保存しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already holds &quot;%2&quot;; nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はすでに「%2」です。何も書き込みませんでした。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing was written to the board.</source>
        <extracomment>%1 the profile, %2 the library&apos;s folder, %3 why.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のプロファイルはライブラリになく、ライブラリ %2 に保存できなかったため（%3）、デバイスには何も書き込みませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the current profile as…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">現在のプロファイルに名前を付けて保存…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load into the current profile…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">現在のプロファイルに読み込む…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前を変更…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">削除…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">インポート…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">エクスポート…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">閉じる</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+25"/>
        <source>Device connection instructions

    Please follow the steps below to enter the function setting mode:

	Step 1. Hold the button VIEW.
	Step 2. Connect your Arcade stick to the PC.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイス接続の説明

        次の手順で機能設定モードに入ります：

	手順1. VIEWボタンを押したままにします。
	手順2. スティックをPCに接続します。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading   ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">読み込み中 ......</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving    ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存中 ......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving    %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存中 %1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to open the board at %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスを開く権限がありません。</translation>
    </message>
    <message>
        <location filename="../app/failures.cpp" line="+5"/>
        <source>The board&apos;s device node %1 has gone (%2).
The board was unplugged or reset: plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスのデバイスノード %1 が消えました（%2）。
デバイスが取り外されたかリセットされました：もう一度接続してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 could not be opened:
%2.
Unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスを開けませんでした：
%2。
デバイスを取り外して、もう一度接続してください。</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+1"/>
        <source>The udev rule %1 is installed; apply it with</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev ルール %1 は導入済み。次で適用：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The udev rule %1 is not installed.
Install the korvo-arcade package (or copy the rule file
to /etc/udev/rules.d), then run</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev ルール %1 はインストールされていません。
korvo-arcade パッケージをインストールし（またはルールファイルを
/etc/udev/rules.d にコピーし）、次を実行します：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or unplug and replug the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">または、デバイスを抜き差しします。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board is in use by %1.

The tool reads the board as soon as that program ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは %1 が使用中です。

そのプログラムが終わると、このツールがデバイスを読み込みます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">別のプログラム</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 cannot be locked (%2),
so the tool does not use it. It tries again shortly.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスをロックできないため（%2）、
このツールは使用しません。しばらくしてから再試行します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading   %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">読み込み中 %1 / %2</translation>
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
        <translation type="unfinished">ホーム</translation>
    </message>
    <message>
        <location filename="../ui/layout_screen.cpp" line="-15"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="-5"/>
        <location line="+6"/>
        <source>All Default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">すべて初期値</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>1. Press and hold the button to move and adjust the layout.
2. Overlapping buttons can swap layout positions.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. ボタンを押したまま動かすと配置を調整できます。
2. ボタンを重ねると位置を入れ替えられます。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Swappable</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">入れ替え可</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="+124"/>
        <source>1. Arcade operation test, adjust button layout.
2. Select the configuration and modify the name.
3. Perform function setting operations.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. スティックの動作テストとボタン配置の調整。
2. プロファイルの選択と名前の変更。
3. 機能の設定。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>Remap</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン割当</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射設定</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Export</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">書き出し</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Import</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">読み込み</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン配置</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose
Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機種選択</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change the function each key sends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">各ボタンが送る機能を変更します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn turbo on or off per key and choose its speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタンごとに連射をオン・オフし、速度を選びます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current profile to a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">現在のプロファイルをファイルに保存します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load a profile from a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルからプロファイルを読み込みます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange the key pictures</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタンの絵の配置を調整します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機種選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the console and the direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ゲーム機と方向操作の種類を選びます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイル名の編集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイル名を編集します</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board menu</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスメニュー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up or restore the whole board, and About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイス全体のバックアップと復元、およびバージョン情報</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not read</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未読込</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Turbo on: not allowed in tournaments</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射オン：大会では使用できません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on the turbo screen, or use &quot;Copy without turbo…&quot; in the board menu, before you play in one.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このプロファイルには連射がオンのボタンがあります。大会では連射が禁止されています。参加する前に連射設定画面でオフにするか、デバイスメニューの「連射なしでコピー…」を使ってください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, %2</source>
        <extracomment>A profile&apos;s accessible name with its turbo mark: &quot;Profile 1: Street, Turbo on: not allowed in tournaments&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1、%2</translation>
    </message>
    <message>
        <location line="+258"/>
        <source>Profile %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイル %1：%2</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="+29"/>
        <source>The profile could not be saved to this file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルをこのファイルに保存できませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be opened.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルを開けませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is too short to be a profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルが短すぎるため、プロファイルファイルではありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not a Korvo profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">これは Korvo のプロファイルファイルではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file holds a key function this board does not know.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイルに、このデバイスが認識できないボタン機能が含まれています。</translation>
    </message>
    <message>
        <location filename="../ui/remap_screen.cpp" line="-10"/>
        <source>1. Click the function-button you want to change.
2. Click the button-function you want to change.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 変更するボタンをクリックします。
2. 割り当てる機能をクリックします。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../ui/turbo_screen.cpp" line="-9"/>
        <source>Save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">初期設定</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-5"/>
        <source>1.Click the button to turn on or off the turbo function.
2.Adjust the turbo speed of the buttons.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. ボタンをクリックすると連射のオン・オフが切り替わります。
2. ボタンの連射速度を調整します。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>All Clean</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">すべてオフ</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Note:</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">説明：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn Off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn On</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">オン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Select</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">速度選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit/Sec.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">回/秒</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turbo speed up</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射を速く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faster turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射を速くします</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo speed down</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射を遅く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">連射を遅くします</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+29"/>
        <source>%1 while %2 runs</source>
        <extracomment>The profile a game holds while it runs: %1 the slot (&quot;og/2&quot;), %2 the game (&quot;SF6.exe&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1（%2 実行中）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is active for %2, but without &quot;%3&quot; from the profile library: %4</source>
        <extracomment>A game&apos;s profile from the library was not put onto its slot, which is active all the same. %1 the profile (&quot;Xbox Original profile 2&quot;), %2 the game (&quot;SF6.exe&quot;), %3 the library profile, %4 why, a sentence of its own.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は %2 のために有効になりましたが、ライブラリの「%3」は読み込まれていません：%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the library has no profile of that name.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリにその名前のプロファイルがありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board cannot hold its name in the interface language&apos;s code page.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">インターフェース言語のコードページでは、デバイスにその名前を保存できません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the board did not take it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスが書き込みを受け付けませんでした。</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-30"/>
        <source>mixed</source>
        <extracomment>The turbo speed shown when the keys with turbo on run at different speeds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">混在</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+5"/>
        <source>No function</source>
        <extracomment>The tooltip of a key that sends nothing (its picture is a blank disc).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能なし</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="-135"/>
        <source>Backed up %1 profiles to %2</source>
        <extracomment>A note after a backup: %1 the number of profiles (always all of them), %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 個のプロファイルを %2 にバックアップしました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported the profile to %1</source>
        <extracomment>A note after an export: %1 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルを %1 に書き出しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restored from the backup: %1</source>
        <extracomment>A note after a restore: %1 the profiles written to the board (&quot;Xbox 360 profile 2, Xbox One profile 1&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップから復元しました：%1</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+6"/>
        <source>Config %1</source>
        <extracomment>The name of a profile the board holds no name for: %1 its number, 1 to 4.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定 %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Key %1: sends %2, turbo on at %3 hits a second</source>
        <extracomment>A key&apos;s name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the function it sends, %3 its turbo speed in hits a second.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン %1：%2 を送信、連射オン、毎秒 %3 回</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="+5"/>
        <source>This interface language writes profile names in code page %1, which has no %2.
Change the name, or start the tool in a language that writes them: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このインターフェース言語はプロファイル名をコードページ %1 で書き込みますが、%2 はありません。
名前を変更するか、これらの文字を書き込める言語でツールを起動してください：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This interface language writes profile names in code page %1, which has no %2, nor does any other language&apos;s.
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このインターフェース言語はプロファイル名をコードページ %1 で書き込みますが、%2 はなく、他の言語のコードページにもありません。
名前を変更してから、もう一度確定してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of at most %2 characters</source>
        <extracomment>What a reader hears of the name field&apos;s limit: %1 the characters typed, %2 the most it takes.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 文字（最大 %2 文字）</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="-6"/>
        <source>This file is too large to be a profile file, which is 109 bytes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルが大きすぎるため、プロファイルファイル（109 バイト）ではありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a backup of the whole board, not a profile file.
To write it to the board, choose “%1” in the menu (right click).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">これはデバイス全体のバックアップで、プロファイルファイルではありません。
デバイスに書き込むには、メニュー（右クリック）の「%1」を選んでください。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import the profile “%1” from %2?
It replaces %3, “%4”, on the board.</source>
        <extracomment>Before an import: %1 the file&apos;s profile name, %2 the file, %3 the profile it replaces (&quot;Xbox 360 profile 2&quot;), %4 that profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 からプロファイル「%1」を読み込みますか？
デバイスの %3「%4」が置き換えられます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported “%1” into %2</source>
        <extracomment>After an import: %1 the profile name written, %2 the profile (&quot;Xbox 360 profile 2&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」を %2 に読み込みました</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <location filename="../cli/game_run.cpp" line="+235"/>
        <source>cannot start %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を起動できません：%2。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>cannot run %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を実行できません：%2。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>the switch to %1 waits %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 への切り替えは待機中です：%2</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>no board; the game runs without %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスがありません。%1 なしでゲームを起動します</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game runs without %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 なしでゲームを起動します：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not made active again: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を再び有効にできませんでした：%2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>&quot;%1&quot; is not a slot (%2); the game runs without a switch.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」はスロットではありません（%2）。プロファイルを切り替えずにゲームを実行します。</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>run a game with a slot of its own, then go back to the chosen profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">専用のスロットでゲームを実行し、終了後に選んだプロファイルに戻す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the slot active while the command runs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コマンドの実行中に有効にするスロット</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the slot made active when the command ends (default: the profile chosen in the window)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コマンド終了時に有効にするスロット（既定：ウィンドウで選んだプロファイル）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command and its arguments, after &quot;--&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コマンドとその引数（「--」の後に）</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="+22"/>
        <source>korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board (0c12:0bf7), and watch its keys. The configuration window and this program never use the board at the same time.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">korvo-tavrel-cli：Korvo アーケードスティック（0c12:0bf7）の 12 個のプロファイルをバックアップ・復元・表示・編集し、ボタン入力を確認します。設定ウィンドウとこのプログラムが同時にデバイスを使うことはありません。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>the output could not be written%1; the command&apos;s result is lost.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">出力を書き込めませんでした%1。コマンドの結果は失われました。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is not a command. The commands are %2 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」はコマンドではありません。コマンドは %2 です（--help を参照）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a command; did you mean &quot;%2&quot;? The commands are %3 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」はコマンドではありません。「%2」のことですか？コマンドは %3 です（--help を参照）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print this help message and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このヘルプを表示して終了する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program version information and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プログラムのバージョン情報を表示して終了する</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the board at this device path (see &quot;list&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このデバイスパスのデバイスを使う（「list」を参照）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>use a simulated board with demo profiles instead of hardware; it keeps changes between commands</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">実機の代わりにデモ用プロファイル入りの模擬デバイスを使う。変更はコマンド間で保持される</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>with --demo: start the simulated board afresh, from the demo&apos;s own profiles</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">--demo と共に：デモのプロファイルから模擬デバイスをやり直す</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="+55"/>
        <source>the udev rule %1 is installed; apply it with %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev ルール %1 はインストール済みです。%2 で適用するか、デバイスを抜き差ししてください</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see &quot;Permissions&quot; in the README), then run %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev ルール %1 はインストールされていません。korvo-arcade パッケージをインストールし（またはルールファイルを /etc/udev/rules.d にコピーし、README の「Permissions」を参照）、%2 を実行するか、デバイスを抜き差ししてください</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>the board at %1 cannot be opened (%2): no permission; %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスを開けません（%2）：権限がありません。%3。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or reset; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスを開けません（%2）：デバイスノードが消えました。デバイスが取り外されたかリセットされました。接続してからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the board, and if it still fails, look for the board&apos;s errors in the kernel log (&quot;journalctl -k&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスを開けません（%2）：システムがデバイスを開けませんでした。デバイスを抜き差ししてください。それでも失敗する場合は、カーネルログ（&quot;journalctl -k&quot;）でデバイスのエラーを確認してください。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>no Korvo board (0c12:0bf7) was found; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo デバイス（0c12:0bf7）が見つかりません。接続してからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no Korvo board at %1; &quot;korvo-tavrel-cli list&quot; shows the boards found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 に Korvo デバイスはありません。「korvo-tavrel-cli list」で見つかったデバイスを表示できます。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the board at %1 cannot be locked (%2), so it is not used; try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスをロックできないため（%2）、使用しません。もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">別のプログラム</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board at %1 is in use by %2; close the configuration window or wait for that command to end, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 のデバイスは %2 が使用中です。設定ウィンドウを閉じるか、そのコマンドが終わるのを待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../cli/restore.cpp" line="+37"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">なし</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the board took the change to %1 but reads back something else</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは%1への変更を受け付けましたが、読み戻した内容が異なります</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/session.cpp" line="+17"/>
        <source> (the board was disconnected)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">（デバイスが切断されました）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board did not take the change to %1%2; %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは%1への変更を受け付けませんでした%2。%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore stopped: %1; slots written before it: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">復元を中止しました：%1。それまでに書き込んだスロット：%2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not restored, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は復元されず、何も書き込まれていません：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>write a backup file to the board: only the slots that differ, each read back and compared</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップファイルをデバイスに書き込む：異なるスロットだけを書き込み、それぞれ読み戻して比較する</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the backup file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップファイル。- で標準入力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print what would change and write nothing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">変更される内容を表示し、何も書き込まない</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>restore only this slot (repeat for more)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このスロットだけを復元する（複数なら繰り返す）</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-7"/>
        <source>profile %1 of %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 のプロファイル %1（%3）</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 could not be read from the board%2; check that the board is in configuration mode, then unplug it and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスから%1を読み込めませんでした%2。デバイスが設定モードになっていることを確認し、抜き差ししてください。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the board did not take the change to %1%2; %3; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは%1への変更を受け付けませんでした%2。%3。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the board did not switch to %1%2; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは%1に切り替わりませんでした%2。接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+131"/>
        <source>cannot read %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を読み込めません：%2。</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="+31"/>
        <source>%1, line %2: %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1、%2 行目：%3</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The rules read before stay.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以前に読み込んだルールをそのまま使います。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 runs, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 が実行中ですが、%2 を有効にできませんでした：%3 もう一度試みます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は終了しましたが、%2 を有効にできませんでした：%3 もう一度試みます。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>make a game&apos;s slot active while the game runs (games.conf)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ゲームの実行中、そのゲームのスロットを有効にする（games.conf）</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="+41"/>
        <source>write all twelve slots into one JSON file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">12 個のスロットすべてを 1 つの JSON ファイルに書き出す</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the backup file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップファイル。- で標準出力</translation>
    </message>
    <message>
        <location filename="../cli/edit_slot.cpp" line="+30"/>
        <location filename="../cli/library.cpp" line="+346"/>
        <source>the board took the change to %1 but reads back something else.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスは%1への変更を受け付けましたが、読み戻した内容が異なります。</translation>
    </message>
    <message>
        <location filename="../cli/edits.cpp" line="+59"/>
        <source>&quot;%1&quot; is not a key; keys are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」はボタンではありません。ボタンは %2 です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a function; functions are %2 and %3 (the key&apos;s own).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」は機能ではありません。機能は %2 と %3（そのボタン自身の機能）です。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is not a turbo speed; speeds are %2 hits a second.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」は連射速度ではありません。速度は毎秒 %2 回です。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../cli/library.cpp" line="-253"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前に、コードページ %1 のデバイス名に使えない文字があります：%2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name is empty.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前が空です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+5"/>
        <source>the name is %1 bytes, longer than %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前は %1 バイトで、%2 を超えています。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>give a key a function (and turn its turbo on or off), as the remap screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタンに機能を割り当てる（連射のオン・オフも）。ボタン割当画面の保存と同じ</translation>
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
        <translation type="unfinished">スロット</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>the key, named by its own function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタン（そのボタン自身の機能の名前で）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the function it sends; DEFAULT for its own</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">送る機能。DEFAULT でそのボタン自身の機能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turbo of the key</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ボタンの連射</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>set the turbo speed of a slot, as the turbo screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットの連射速度を設定する。連射設定画面の保存と同じ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">毎秒の回数（連射設定画面の表示どおり）：5、10、15、20、25</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>rename a slot (at most 32 bytes in the language&apos;s code page)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットの名前を変更する（その言語のコードページで最大 32 バイト）</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+39"/>
        <source>the new name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">新しい名前</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy one slot&apos;s keys and name onto another slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットのボタンと名前を別のスロットにコピーする</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot copied</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コピー元のスロット</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot written</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">書き込み先のスロット</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switch turbo off on every key of the copy (for tournaments; see &quot;check&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コピーのすべてのボタンの連射をオフにする（大会用。&quot;check&quot; を参照）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make a slot the board&apos;s active slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットをデバイスの有効なスロットにする</translation>
    </message>
    <message>
        <location filename="../cli/list.cpp" line="+21"/>
        <source>no Korvo board (0c12:0bf7) was found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo デバイス（0c12:0bf7）が見つかりません。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>list the boards found: device path, vendor:product, access</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">見つかったデバイスを一覧表示：デバイスパス、vendor:product、アクセス</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="-109"/>
        <source>it is shorter than a profile file (109 bytes)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル（109 バイト）より短いです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;Korvo&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「Korvo」で始まっていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a key has a function code above 23</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能コードが 23 を超えるボタンがあります</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot read the profile file %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a profile file, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はプロファイルファイルではないため、何も書き込まれていません：%2。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write one slot into a 109-byte profile file (the window&apos;s format)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1 つのスロットを 109 バイトのプロファイルファイル（ウィンドウの形式）に書き出す</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the profile file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル。- で標準出力</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>write a profile file (the window&apos;s format) into one slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル（ウィンドウの形式）を 1 つのスロットに書き込む</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル。- で標準入力</translation>
    </message>
    <message>
        <location filename="../cli/watch.cpp" line="+32"/>
        <source>Press keys on the stick; Ctrl+C ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スティックのボタンを押してください。Ctrl+C で終了します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the board stopped answering; check that it is still plugged in.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デバイスが応答しなくなりました。接続されたままか確認してください。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print held keys as they change, until Ctrl+C (an input test)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">押されているボタンを変化のたびに表示する。Ctrl+C まで（入力テスト）</translation>
    </message>
    <message>
        <location filename="../cli/show.cpp" line="+39"/>
        <source>show slots: name, and each key&apos;s function, turbo and speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットを表示：名前と、各ボタンの機能・連射・速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>slots to show (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">表示するスロット（指定しなければ 12 個すべて）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print JSON (the backup file&apos;s slot entries, all 24 keys) on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">JSON（バックアップファイルのスロット項目、全 24 ボタン）を標準出力に書き出す</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-23"/>
        <location filename="../cli/show.cpp" line="+4"/>
        <source>also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">どの画面にも出ないボタンも表示する（KEY0、KEY3、KEY16..KEY23）</translation>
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
        <translation type="unfinished">%1 または %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; is not a slot; slots are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」はスロットではありません。スロットは %2 です。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="-12"/>
        <source>%1 is not a regular file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は通常のファイルではないため、読み込みません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is larger than %2, the limit for this kind of file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はこの種類のファイルの上限 %2 を超えているため、読み込みません。</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="+36"/>
        <source>expected &quot;process name = slot&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「プロセス名 = スロット」の形式で書いてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the process name is missing before &quot;=&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「=」の前にプロセス名がありません。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; already has a rule.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」にはすでにルールがあります。</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+241"/>
        <source>the file nests deeper than %1 levels</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルの入れ子が %1 段より深くなっています</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the member &quot;%1&quot; appears twice at the top level</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">メンバー「%1」が最上位に 2 回あります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the member &quot;%1&quot; appears twice in %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">メンバー「%1」が %2 に 2 回あります</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>the file is not valid JSON (line %1, column %2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルは正しい JSON ではありません（%1 行目、%2 桁目）</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+75"/>
        <source>the file is not valid JSON</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルは正しい JSON ではありません</translation>
    </message>
    <message>
        <location line="+322"/>
        <location filename="../config/profile_library.cpp" line="+156"/>
        <source>the file is larger than %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルが %1 を超えています</translation>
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
        <translation type="unfinished">スロット %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>slot %1, key %2 (%3)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロット %1、キー %2（%3）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>slot %1, a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロット %1 のキーの項目</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../config/profile_library.cpp" line="+17"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」が整数ではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../config/profile_library.cpp" line="+15"/>
        <source>&quot;%1&quot; is not text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」が文字列ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not true or false</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」が true でも false でもありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a list</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」がリストではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「%1」がありません</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the file is not a backup: it holds no JSON object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルはバックアップではありません：JSON オブジェクトがありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is not a backup: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルはバックアップではありません：「format」が「%1」ではありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../config/profile_library.cpp" line="-11"/>
        <source>the file has version %1, newer than this tool reads (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルのバージョンは %1 で、このツールが読めるバージョン（%2）より新しいものです</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../config/profile_library.cpp" line="+5"/>
        <source>the file has version %1, which does not exist</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルのバージョンは %1 ですが、そのバージョンは存在しません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">この項目はオブジェクトではありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロット %1 はありません</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;name_hex&quot; is not a string of hex byte pairs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「name_hex」が 16 進数のバイトの並びではありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前に、コードページ %1 のボード名に使えない文字があります：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name is %1 bytes, longer than %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前は %1 バイトで、%2 を超えています</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds the byte 0x%1, which ends a name on the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前にバイト 0x%1 があります。ボード上ではこのバイトで名前が終わります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;name&quot; does not match &quot;name_hex&quot;, which holds &quot;%1&quot;; correct one of them, or remove &quot;name_hex&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「name」が「name_hex」（内容は「%1」）と一致しません。どちらかを直すか、「name_hex」を削除してください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>function &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能「%1」は不明です</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>speed %1 is outside %2..%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">速度 %1 は %2..%3 の範囲外です</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1 shares its bit with turbo, so turbo must be true</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能 %1 はターボとビットを共有するため、turbo は true でなければなりません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>function %1 with turbo on reads back as %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">機能 %1 はターボをオンにすると %2 として読み戻されます</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a key entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">キーの項目にオブジェクトでないものがあります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>key &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">キー「%1」は不明です</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>%1 appears twice</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 が 2 回あります</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+19"/>
        <source>%1 is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 がありません</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+3"/>
        <source>%1 does not exist.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はありません。</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="-306"/>
        <source>the file holds more than %1 values, far more than a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルの値が %1 個を超えています。バックアップよりはるかに多い数です</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-97"/>
        <source>cannot keep the demo board in %1: %2; the next command starts from the demo&apos;s own profiles.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">デモボードを %1 に保存できません：%2。次のコマンドはデモ本来のプロファイルから始まります。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Reading slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロット %1 / %2 を読み込み中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロット %1 / %2 を書き込み中</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-116"/>
        <location filename="../cli/profile_file.cpp" line="-107"/>
        <location filename="../cli/session.cpp" line="+19"/>
        <source>standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">標準入力</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="+43"/>
        <source>the configuration window holds no board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定ウィンドウにデバイスが接続されていません。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the configuration window is busy and would make the switch only %1; the request was withdrawn and nothing changed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">設定ウィンドウは使用中で、切り替えは%1待つことになります。要求は取り消され、何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+90"/>
        <source>until the window&apos;s work on the board ends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ウィンドウのデバイス操作が終わるまで</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until the window&apos;s dialog closes</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ウィンドウのダイアログが閉じるまで</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until the window is back on its main screen</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ウィンドウがメイン画面に戻るまで</translation>
    </message>
    <message>
        <location filename="../cli/check.cpp" line="+32"/>
        <source>ready: no key has turbo on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">大会で使用可：連射がオンのボタンはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ready: turbo is on for %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">大会で使用不可：%1 の連射がオンです</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: keys %1 all send %2; some rule sets allow each button only once</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">警告：ボタン %1 がすべて %2 を送信します。ボタンごとに 1 つまでとする規則もあります</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No slot checked has turbo on.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">確認したスロットに連射がオンのものはありません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo is on in %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 で連射がオンです。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>check slots for tournaments: turbo on any key, and keys sending the same button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットが大会で使えるか確認：いずれかのボタンの連射と、同じボタンを送信するボタン</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slots to check (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">確認するスロット（指定しない場合は 12 個すべて）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the result as JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">結果を JSON で標準出力に出力する</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="-61"/>
        <source>%1 is not used: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は使われません：%2。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is not a library profile: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイルはライブラリのプロファイルではありません：「format」が「%1」ではありません</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>the name is not UTF-8 text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前が UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is empty</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前が空です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is only spaces</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前が空白だけです</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name is %1 characters long; a board name holds at most %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前は %1 文字です。デバイスの名前は最大 %2 文字です</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the profile library %1 cannot be read: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ %1 を読み込めません：%2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not used: it gives the name &quot;%2&quot;, which %3 gives already; rename or remove one of them.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は使われません：名前「%2」は %3 がすでに使っています。どちらかの名前を変えるか削除してください。</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-323"/>
        <source>the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリのフォルダーがありません：XDG_DATA_HOME も HOME も設定されていません。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the profile library has no profile named &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; lists it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリに「%1」という名前のプロファイルはありません。「korvo-tavrel-cli library」で一覧を表示できます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile library has no profile named &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリに「%1」という名前のプロファイルはありません。「%2」のことですか？</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the profile library %1 cannot be created: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ %1 を作成できません：%2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+98"/>
        <location line="+32"/>
        <source>cannot write to the profile library %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリ %1 に書き込めません：%2。</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2); choose another name, or add --replace to replace it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリには「%1」という名前のプロファイル（%2）がすでにあります。別の名前を選ぶか、--replace を付けて置き換えてください。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルライブラリには「%1」という名前のプロファイル（%2）がすでにあります。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルは「%1」として保存されましたが、古いファイル %2 を削除できませんでした：%3。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot remove %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 を削除できません：%2。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a profile the library does not have, and it could not be kept in the profile library %2 (%3), so nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 にはライブラリにないプロファイルが入っていますが、プロファイルライブラリ %2 に保存できなかった（%3）ため、何も書き込まれていません。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is not imported: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 は取り込まれません：%2。</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="+83"/>
        <source>it is not a whole profile file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">完全なプロファイルファイルではありません</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it is not a profile file, a library profile or a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイルでも、ライブラリのプロファイルでも、バックアップでもありません</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="+53"/>
        <source>cannot write %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 に書き込めません：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>keep named profiles on the computer and put them on the board (list when no command is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名前付きのプロファイルをコンピューターに保存し、デバイスに入れる（コマンドがなければ一覧）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the library profile&apos;s name (letter case aside)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリのプロファイルの名前（大文字と小文字は区別しません）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the library: name, turbo keys, when saved, and any bad file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリを一覧表示する：名前、連射キー、保存日時、使えないファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show a library profile as show shows a slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">show がスロットを表示するように、ライブラリのプロファイルを表示する</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the library file&apos;s JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリファイルの JSON を標準出力に出す</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save the profile a slot holds into the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">スロットのプロファイルをライブラリに保存する</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name to keep it under</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存する名前</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>replace a library profile of that name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">同じ名前のライブラリのプロファイルを置き換える</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>put a library profile onto a slot, writing only what differs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリのプロファイルをスロットに入れる（違う部分だけを書き込む）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rename a library profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリのプロファイルの名前を変える</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove a profile from the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリからプロファイルを削除する</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>add profile files (109 bytes), library files or whole backups (twelve profiles) to the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル（109 バイト）、ライブラリファイル、バックアップ全体（12 個のプロファイル）をライブラリに追加する</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the files; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイル。- は標準入力</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write a library profile as a 109-byte profile file, or JSON with --json</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリのプロファイルを 109 バイトのプロファイルファイルに書き出す（--json なら JSON）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ファイル。- は標準出力</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the library file&apos;s JSON, to share with another computer</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">ライブラリファイルの JSON を書き出す（別のコンピューターと共有するため）</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+113"/>
        <source>key %1 (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">キー %1（%2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">キーの項目</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="-10"/>
        <source>expected &quot;process name = slot&quot; or &quot;process name = slot profile NAME&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">「プロセス名 = スロット」または「プロセス名 = スロット profile 名前」の形式で書いてください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile&apos;s name cannot be used: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルの名前が使えません: %1。</translation>
    </message>
    <message>
        <location filename="../cli/game_run.cpp" line="-9"/>
        <source>the profile library&apos;s profile put onto SLOT first (only what differs)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">先に SLOT へ書き込むプロファイルライブラリのプロファイル（異なる部分のみ）</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 が起動した 1 個のプロセスが実行中のため %1 のままです：%3。Ctrl+C で今すぐ戻ります</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%3 が起動した %2 個のプロセスが実行中のため %1 のままです：%4。Ctrl+C で今すぐ戻ります</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="-97"/>
        <source>%1: names of 15 bytes or more match only a program file or the first word of a command line, never a script&apos;s name: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1：15 バイト以上の名前はプログラムファイルかコマンドラインの最初の語にのみ一致し、スクリプト名には一致しません：%2</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="-20"/>
        <source>%1 The configuration window is not asked, and running games are not recorded.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 設定ウィンドウには問い合わせず、実行中のゲームも記録しません。</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="-30"/>
        <source>%1 is missing; %2 shows what the command takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 がありません。コマンドが受け取るものは %2 で確認できます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command does not take %1; %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">このコマンドは %1 を受け取りません。受け取るものは %2 で確認できます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the command line is not right (%1); %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">コマンドラインが正しくありません（%1）。受け取るものは %2 で確認できます。</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-141"/>
        <source>With --demo, the command runs on a simulated board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">--demo を付けると、コマンドはシミュレートされたデバイスで実行されます。</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="-15"/>
        <source>cannot write the backup file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">バックアップファイル %1 を書き込めません：%2。</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="+8"/>
        <source>%1 is a backup of the whole board, not a profile file, so nothing was written; &quot;korvo-tavrel-cli restore FILE&quot; writes a backup to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 はデバイス全体のバックアップで、プロファイルファイルではないため、何も書き込まれていません。バックアップをデバイスに書き込むには「korvo-tavrel-cli restore FILE」を使います。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a profile file is binary, so it is not written to a terminal; give a file name, or send the output to a file or a program (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイルはバイナリのため、端末には書き出しません。ファイル名を指定するか、出力をファイルかプログラムに渡してください（「&gt; street.bin」、「| korvo-tavrel-cli import 360/1 -」）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write the profile file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">プロファイルファイル %1 を書き込めません：%2。</translation>
    </message>
</context>
</TS>
