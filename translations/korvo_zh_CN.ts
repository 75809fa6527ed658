<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Korvo</name>
    <message>
        <location filename="../app/failures.cpp" line="+21"/>
        <source>Profile %2 of %1 could not be read from the board.
Check that the board is connected and in configuration mode, then choose the profile again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法从设备读取 %1 的配置 %2。
请确认设备已连接并处于设置模式，然后再选择一次该配置。若仍无法读取，请拔下设备再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the change was not saved; your edits are kept.
Check the connection, then save again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法从设备读取 %1 的配置 %2，因此更改尚未保存，您的编辑仍然保留。
请检查连接，然后再保存一次。若仍无法读取，请拔下设备再重新插上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Profile %2 of %1 could not be read from the board, so the new name was not saved.
Check the connection, then choose the profile and rename it again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法从设备读取 %1 的配置 %2，因此新名称尚未保存。
请检查连接，然后选择该配置并再重新命名一次。若仍无法读取，请拔下设备再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Profile %2 of %1 could not be read from the board, so the file was not written to it.
Check the connection, then choose the profile and import the file again. If it still cannot be read, unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法从设备读取 %1 的配置 %2，因此文件尚未写入。
请检查连接，然后选择该配置并再导入一次文件。若仍无法读取，请拔下设备再重新插上。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The board did not take the change.
Check the connection, then save again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受这项更改。
请检查连接，然后再保存一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the copy to profile %2 of %1.
Check the connection, then copy again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受复制到 %1 的配置 %2。
请检查连接，然后再复制一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the library profile on profile %2 of %1.
Check the connection, then load it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受写入 %1 的配置 %2 的配置库配置。
请检查连接，然后再载入一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the new name.
Check the connection, then choose the profile and rename it again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受新名称。
请检查连接，然后选择该配置并再重新命名一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board did not take the imported profile.
Check the connection, then choose the profile and import the file again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受导入的配置。
请检查连接，然后选择该配置并再导入一次文件。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The board did not switch to profile %2 of %1.
Check the connection, then choose the profile again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有切换到 %1 的配置 %2。
请检查连接，然后再选择一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings could not be saved to %1: %2.
Your choice stays in effect until the tool is closed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法保存设置文件 %1：%2。
在关闭本工具之前，您的选择仍然有效。</translation>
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
        <translation type="unfinished">整个设备的备份 (*.json)</translation>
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
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">备份整个设备…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore the whole board…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">还原整个设备…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy without turbo…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">复制（关闭连发）…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile library…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">关于</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The backup could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法将备份保存到此文件：%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/library_dialog.cpp" line="+86"/>
        <source>The file could not be opened: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开文件：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This backup cannot be used: %1.
Nothing was written to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法使用此备份文件：%1。
设备上的内容没有任何更改。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board already holds this backup.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备上的内容已与此备份相同。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The backup differs from the board in %1 profile(s):
%2
Write them to the board?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此备份与设备上的 %1 个配置不同：
%2
要将它们写入设备吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The board did not take the restore.
Written: %1
Not written: %2
Check the connection, then restore again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受还原。
已写入：%1
未写入：%2
请检查连接，然后再还原一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/library_dialog.cpp" line="-39"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvo Arcade Configuration Tool %1

Settings file: %2
%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">Korvo 摇杆设置工具 %1

设置文件：%2
%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board: %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No board is held. When the board cannot be opened, see &quot;Permissions&quot; in the README.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未连接设备。无法打开设备时，请参阅 README 的“Permissions”一节。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 profile %2</source>
        <extracomment>A profile as the user knows it, &quot;Xbox 360 profile 2&quot;: %1 the console, %2 the profile number.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 配置 %2</translation>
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
        <translation type="unfinished">将 %1 复制并关闭所有按键的连发（用于比赛）。复制到：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy %1 to %2 with turbo off on every key?
This replaces the profile there, &quot;%3&quot;.</source>
        <extracomment>%1 the profile copied, %2 the profile written, %3 that profile&apos;s name, which the copy replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将 %1 复制到 %2 并关闭所有按键的连发？
这会替换该处的配置“%3”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copied %1 to %2 with turbo off</source>
        <extracomment>A note after a copy without turbo: %1 the profile copied, %2 the profile written.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将 %1 复制到 %2，连发已关闭</translation>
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
        <translation type="unfinished">还原因设备被拔除而中断。
已写入：%1
未写入：%2
请再还原一次以写入其余配置。</translation>
    </message>
    <message>
        <location filename="../ui/console_select_screen.cpp" line="+67"/>
        <source>Choose the type of console and panel layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择主机与面板布局类型</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a game console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择一个游戏机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select the type of direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择方向控制类型</translation>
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
        <translation type="unfinished">以摇杆操控方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以按键操控方向</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/layout_screen.cpp" line="+116"/>
        <location filename="../ui/name_dialog.cpp" line="+40"/>
        <source>Confirm</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">确认</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+16"/>
        <source>no function</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key %1: sends %2, turbo %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键 %1：发送 %2，连发%3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="-16"/>
        <source>Edit config name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">编辑配置名称</translation>
    </message>
    <message>
        <location filename="../ui/library_dialog.cpp" line="-9"/>
        <source>Profile library</source>
        <extracomment>The dialog&apos;s title, and the board menu&apos;s entry that opens it.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current profile: %1</source>
        <extracomment>%1 the profile shown on the main screen, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">当前配置：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept in %1</source>
        <extracomment>%1 the library&apos;s folder.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">存放于 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profiles in the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中的配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo keys</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">连发按键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot be used: %1</source>
        <extracomment>A library file that cannot be used: %1 why, one sentence naming the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法使用：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No profiles yet. &quot;Save the current profile as…&quot; keeps the profile shown on the main screen.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">尚无配置。“将当前配置另存为…”会保存主界面显示的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only the first %1 files were read; the folder holds more.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">只读取了前 %1 个文件；文件夹中还有更多。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库没有文件夹：XDG_DATA_HOME 和 HOME 都未设置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile library %1 could not be written: %2.</source>
        <extracomment>%1 the folder, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写入配置库 %1：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save %1 into the library as:</source>
        <extracomment>%1 the profile shown, &quot;Xbox 360 profile 2: Tekken&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将 %1 存入配置库，名称为：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New name for &quot;%1&quot;:</source>
        <extracomment>%1 the library profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”的新名称：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This name cannot be used: %1.</source>
        <extracomment>%1 why, &quot;the name is empty&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法使用此名称：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/name_dialog.cpp" line="+4"/>
        <source>A profile name on the board cannot hold these characters: %1
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备上的配置名称不能包含这些字符：%1
请修改名称，然后再确认一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The name takes %1 bytes on the board, more than the %2 a board name holds.</source>
        <extracomment>%1 the name&apos;s length in bytes, %2 the most a board name holds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此名称在设备上占 %1 个字节，超过设备名称可容纳的 %2 个。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The library already has a profile named &quot;%1&quot;.
Replace it with %2?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中已有名为“%1”的配置。
要用 %2 替换它吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The library already has a profile named &quot;%1&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中已有名为“%1”的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <extracomment>%1 the new name, %2 the old file, %3 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置已保存为“%1”，但无法删除旧文件 %2：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Load &quot;%1&quot; from the library into %2?
This replaces the profile there, &quot;%3&quot;. When the library does not have that profile, it is saved into the library first.</source>
        <extracomment>%1 the library profile, %2 the profile it goes to (&quot;Xbox 360 profile 2&quot;), %3 the name of the one it replaces.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要将配置库中的“%1”载入到 %2 吗？
这会替换那里的配置“%3”。如果配置库中没有该配置，会先将它存入配置库。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove &quot;%1&quot; from the library?
Its file is deleted; the board keeps what it holds.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要从配置库中移除“%1”吗？
它的文件会被删除；设备上的内容不变。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 could not be removed: %2.</source>
        <extracomment>%1 the file, %2 the system&apos;s reason.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法删除 %1：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not imported: %2.</source>
        <extracomment>%1 the file, %2 why, &quot;it is not a whole profile file&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未导入 %1：%2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Added to the library:
%1</source>
        <extracomment>%1 the names added, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已加入配置库：
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In the library already:
%1</source>
        <extracomment>%1 the names the library had already, one a line.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中已有：
%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The profile could not be saved to this file: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法将配置保存到此文件：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported &quot;%1&quot; to %2.</source>
        <extracomment>%1 the library profile, %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将“%1”导出到 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded &quot;%1&quot; into %2.</source>
        <extracomment>Notes on the main screen after a load. %1 the library profile, %2 the profile written, &quot;Xbox 360 profile 2&quot;.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将“%1”载入到 %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What %1 held is kept in the library as &quot;%2&quot;.</source>
        <extracomment>%1 the profile written, %2 the name its own profile was saved into the library under.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 原来的配置已存入配置库，名称为“%2”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 already holds &quot;%2&quot;; nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已是“%2”；未写入任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds a profile the library does not have, and it could not be saved into the library %2 (%3), so nothing was written to the board.</source>
        <extracomment>%1 the profile, %2 the library&apos;s folder, %3 why.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 的配置不在配置库中，且无法存入配置库 %2（%3），因此未写入设备。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save the current profile as…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将当前配置另存为…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load into the current profile…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">载入到当前配置…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rename…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重命名…</translation>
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
        <translation type="unfinished">导入…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">导出…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+25"/>
        <source>Device connection instructions

    Please follow the steps below to enter the function setting mode:

	Step 1. Hold the button VIEW.
	Step 2. Connect your Arcade stick to the PC.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备连接说明

        请按照以下步骤进入功能设置模式：

	步骤1.按住VIEW按键。
	步骤2.将您的摇杆连接至PC。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Loading   ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加载中  ......</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Saving    ......</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存中  ......</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Saving    %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存中  %1 / %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to open the board at %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无权打开位于 %1 的设备。</translation>
    </message>
    <message>
        <location filename="../app/failures.cpp" line="+5"/>
        <source>The board&apos;s device node %1 has gone (%2).
The board was unplugged or reset: plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备的设备节点 %1 已消失（%2）。
设备已被拔出或重置：请重新插上设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 could not be opened:
%2.
Unplug the board and plug it in again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开位于 %1 的设备：
%2。
请拔出设备后重新插上。</translation>
    </message>
    <message>
        <location filename="../ui/interlude_screen.cpp" line="+1"/>
        <source>The udev rule %1 is installed; apply it with</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 规则 %1 已安装，请运行以下命令应用：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The udev rule %1 is not installed.
Install the korvo-arcade package (or copy the rule file
to /etc/udev/rules.d), then run</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 规则 %1 尚未安装。
请安装 korvo-arcade 软件包（或将规则文件复制到
/etc/udev/rules.d），然后运行：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>or unplug and replug the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">或重新插拔设备。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board is in use by %1.

The tool reads the board as soon as that program ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备正由 %1 使用中。

该程序结束后，本工具会自动读取设备。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">另一个程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The board at %1 cannot be locked (%2),
so the tool does not use it. It tries again shortly.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法锁定位于 %1 的设备（%2），
因此本工具不使用它。稍后会再试一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loading   %1 / %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加载中  %1 / %2</translation>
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
        <translation type="unfinished">返回主页</translation>
    </message>
    <message>
        <location filename="../ui/layout_screen.cpp" line="-15"/>
        <location line="+16"/>
        <location filename="../ui/remap_screen.cpp" line="-5"/>
        <location line="+6"/>
        <source>All Default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">全部默认</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>1. Press and hold the button to move and adjust the layout.
2. Overlapping buttons can swap layout positions.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1.按住按键可以移动调整布局。
2.重叠按键可以交换布局位置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Swappable</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">可交换</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="+124"/>
        <source>1. Arcade operation test, adjust button layout.
2. Select the configuration and modify the name.
3. Perform function setting operations.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1. 摇杆操作测试，调整按键布局。
2. 选择配置并修改名称。
3. 进行功能设置操作。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>Remap</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键定义</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+12"/>
        <source>Turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">连发设置</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+13"/>
        <source>Export</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">数据导出</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+14"/>
        <source>Import</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">数据导入</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Layout</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键布局</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Choose
Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择主机</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Change the function each key sends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">更改每个按键发送的功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turn turbo on or off per key and choose its speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">开关各按键的连发并选择连发速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the current profile to a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将当前配置保存为文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load a profile from a file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">从文件读入配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrange the key pictures</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">调整按键图标的布局</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose Console</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择主机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the console and the direction control</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">选择主机与方向控制类型</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">编辑配置名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the profile name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">编辑配置名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Board menu</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备菜单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back up or restore the whole board, and About</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">备份或还原整个设备，以及关于本工具</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not read</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未读取</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Turbo on: not allowed in tournaments</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">连发开启：比赛中不允许</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Turbo is on for a key of this profile. Tournaments ban turbo (rapid fire): switch it off on the turbo screen, or use &quot;Copy without turbo…&quot; in the board menu, before you play in one.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此配置有按键开启了连发。比赛禁止连发：参赛前请在连发界面关闭，或使用设备菜单中的“复制（关闭连发）…”。</translation>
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
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置 %1：%2</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="+29"/>
        <source>The profile could not be saved to this file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法将配置保存到此文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file could not be opened.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is too short to be a profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件太短，不是有效的配置文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is not a Korvo profile file.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">这不是 Korvo 配置文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile file holds a key function this board does not know.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置文件含有此设备无法识别的按键功能。</translation>
    </message>
    <message>
        <location filename="../ui/remap_screen.cpp" line="-10"/>
        <source>1. Click the function-button you want to change.
2. Click the button-function you want to change.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1.点击要更改的按键。
2.点击要为它设定的功能。</translation>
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
        <translation type="unfinished">功能：%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">默认设置</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-5"/>
        <source>1.Click the button to turn on or off the turbo function.
2.Adjust the turbo speed of the buttons.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">1.单击该按键可以开启或关闭连发功能。
2.调整按键的连发速度。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+11"/>
        <source>All Clean</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">全部关闭</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Note:</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">说明：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn Off</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turn On</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speed Select</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">速度选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hit/Sec.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">次/秒</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Turbo speed up</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加快连发速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Faster turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加快连发速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo speed down</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">减慢连发速度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slower turbo</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">减慢连发速度</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+29"/>
        <source>%1 while %2 runs</source>
        <extracomment>The profile a game holds while it runs: %1 the slot (&quot;og/2&quot;), %2 the game (&quot;SF6.exe&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1（%2 运行中）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is active for %2, but without &quot;%3&quot; from the profile library: %4</source>
        <extracomment>A game&apos;s profile from the library was not put onto its slot, which is active all the same. %1 the profile (&quot;Xbox Original profile 2&quot;), %2 the game (&quot;SF6.exe&quot;), %3 the library profile, %4 why, a sentence of its own.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已为 %2 启用，但未载入配置库中的“%3”：%4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the library has no profile of that name.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中没有这个名称的配置。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board cannot hold its name in the interface language&apos;s code page.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备无法以界面语言的代码页保存它的名称。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the board did not take it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受写入。</translation>
    </message>
    <message>
        <location filename="../ui/turbo_screen.cpp" line="-30"/>
        <source>mixed</source>
        <extracomment>The turbo speed shown when the keys with turbo on run at different speeds.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">混合</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+5"/>
        <source>No function</source>
        <extracomment>The tooltip of a key that sends nothing (its picture is a blank disc).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无功能</translation>
    </message>
    <message>
        <location filename="../ui/main_screen.cpp" line="-135"/>
        <source>Backed up %1 profiles to %2</source>
        <extracomment>A note after a backup: %1 the number of profiles (always all of them), %2 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将 %1 个配置备份到 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exported the profile to %1</source>
        <extracomment>A note after an export: %1 the file.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将配置导出到 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restored from the backup: %1</source>
        <extracomment>A note after a restore: %1 the profiles written to the board (&quot;Xbox 360 profile 2, Xbox One profile 1&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已从备份恢复：%1</translation>
    </message>
    <message>
        <location filename="../ui/editing_kit.cpp" line="+6"/>
        <source>Config %1</source>
        <extracomment>The name of a profile the board holds no name for: %1 its number, 1 to 4.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置 %1</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Key %1: sends %2, turbo on at %3 hits a second</source>
        <extracomment>A key&apos;s name for a screen reader on the turbo screen, with turbo on: %1 the key, %2 the function it sends, %3 its turbo speed in hits a second.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键 %1：发送 %2，连发开启，每秒 %3 次</translation>
    </message>
    <message>
        <location filename="../ui/name_dialog.cpp" line="+5"/>
        <source>This interface language writes profile names in code page %1, which has no %2.
Change the name, or start the tool in a language that writes them: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此界面语言以代码页 %1 写入配置名称，其中没有 %2。
请修改名称，或以能写入这些字符的语言启动本工具：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This interface language writes profile names in code page %1, which has no %2, nor does any other language&apos;s.
Change the name, then confirm again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此界面语言以代码页 %1 写入配置名称，其中没有 %2，其他语言的代码页也没有。
请修改名称，然后再确认一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of at most %2 characters</source>
        <extracomment>What a reader hears of the name field&apos;s limit: %1 the characters typed, %2 the most it takes.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 个字符，最多 %2 个</translation>
    </message>
    <message>
        <location filename="../ui/profile_files.cpp" line="-6"/>
        <source>This file is too large to be a profile file, which is 109 bytes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件太大，不是配置文件（配置文件为 109 字节）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a backup of the whole board, not a profile file.
To write it to the board, choose “%1” in the menu (right click).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">这是整个设备的备份，不是配置文件。
要将它写入设备，请在菜单（右键单击）中选择“%1”。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Import the profile “%1” from %2?
It replaces %3, “%4”, on the board.</source>
        <extracomment>Before an import: %1 the file&apos;s profile name, %2 the file, %3 the profile it replaces (&quot;Xbox 360 profile 2&quot;), %4 that profile&apos;s name.</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要从 %2 导入配置“%1”吗？
它会替换设备上的 %3“%4”。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Imported “%1” into %2</source>
        <extracomment>After an import: %1 the profile name written, %2 the profile (&quot;Xbox 360 profile 2&quot;).</extracomment>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">已将“%1”导入 %2</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <location filename="../cli/game_run.cpp" line="+235"/>
        <source>cannot start %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法启动 %1：%2。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>cannot run %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法运行 %1：%2。</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>the switch to %1 waits %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">切换到 %1 需要等待：%2</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>no board; the game runs without %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">没有设备；游戏在没有 %1 的情况下运行</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the game runs without %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">游戏在没有 %1 的情况下运行：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 was not made active again: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 未能再次设为当前配置：%2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>&quot;%1&quot; is not a slot (%2); the game runs without a switch.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是有效的配置位（%2）；游戏将在不切换配置的情况下运行。</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>run a game with a slot of its own, then go back to the chosen profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以专属配置运行游戏，结束后回到您选择的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the slot active while the command runs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">命令运行期间使用的配置</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the slot made active when the command ends (default: the profile chosen in the window)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">命令结束时设为当前的配置（默认：窗口中选择的配置）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command and its arguments, after &quot;--&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">命令及其参数，放在“--”之后</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="+22"/>
        <source>korvo-tavrel-cli: back up, restore, show and edit the twelve profiles of a Korvo arcade board (0c12:0bf7), and watch its keys. The configuration window and this program never use the board at the same time.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">korvo-tavrel-cli：备份、还原、显示和编辑 Korvo 摇杆（0c12:0bf7）的十二组配置，并观察其按键。设置窗口与本程序绝不会同时使用设备。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>the output could not be written%1; the command&apos;s result is lost.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写出输出%1；命令的结果已丢失。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is not a command. The commands are %2 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是命令。命令有 %2（请参阅 --help）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a command; did you mean &quot;%2&quot;? The commands are %3 (see --help).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是命令；您是指“%2”吗？命令有 %3（请参阅 --help）。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print this help message and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">打印此帮助信息后退出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display program version information and exit</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">显示程序版本信息后退出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>use the board at this device path (see &quot;list&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">使用此设备路径上的设备（请参阅“list”）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>use a simulated board with demo profiles instead of hardware; it keeps changes between commands</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">使用含示例配置的模拟设备代替硬件；命令之间会保留更改</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>with --demo: start the simulated board afresh, from the demo&apos;s own profiles</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">搭配 --demo：以示例配置重新开始模拟设备</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="+55"/>
        <source>the udev rule %1 is installed; apply it with %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 规则 %1 已安装；请用 %2 应用，或重新插拔设备</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the udev rule %1 is not installed; install the korvo-arcade package (or copy the rule file to /etc/udev/rules.d, see &quot;Permissions&quot; in the README), then run %2, or unplug and replug the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">udev 规则 %1 尚未安装；请安装 korvo-arcade 软件包（或将规则文件复制到 /etc/udev/rules.d，请参阅 README 的“Permissions”一节），然后运行 %2，或重新插拔设备</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>the board at %1 cannot be opened (%2): no permission; %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开位于 %1 的设备（%2）：没有权限；%3。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board at %1 cannot be opened (%2): its device node has gone, the board was unplugged or reset; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开位于 %1 的设备（%2）：其设备节点已消失，设备已被拔出或重置；请插上设备后再试一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the board at %1 cannot be opened (%2): the system failed to open it; unplug and replug the board, and if it still fails, look for the board&apos;s errors in the kernel log (&quot;journalctl -k&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法打开位于 %1 的设备（%2）：系统打开失败；请拔出并重新插上设备，如果仍然失败，请在内核日志（&quot;journalctl -k&quot;）中查看设备的错误。</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>no Korvo board (0c12:0bf7) was found; plug it in and try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">找不到 Korvo 设备（0c12:0bf7）；请插上设备后再试一次。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>there is no Korvo board at %1; &quot;korvo-tavrel-cli list&quot; shows the boards found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 没有 Korvo 设备；“korvo-tavrel-cli list”会列出找到的设备。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the board at %1 cannot be locked (%2), so it is not used; try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法锁定位于 %1 的设备（%2），因此不使用它；请再试一次。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another program</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">另一个程序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the board at %1 is in use by %2; close the configuration window or wait for that command to end, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">位于 %1 的设备正由 %2 使用中；请关闭设置窗口或等待该命令结束，然后再试一次。</translation>
    </message>
    <message>
        <location filename="../cli/restore.cpp" line="+37"/>
        <source>none</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the board took the change to %1 but reads back something else</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备接受了对%1的更改，但读回的内容不同</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../cli/session.cpp" line="+17"/>
        <source> (the board was disconnected)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">（设备已断开连接）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the board did not take the change to %1%2; %3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受对%1的更改%2；%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>restore stopped: %1; slots written before it: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">还原已停止：%1；在此之前已写入的配置：%2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 is not restored, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未还原 %1，没有写入任何内容：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>write a backup file to the board: only the slots that differ, each read back and compared</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将备份文件写入设备：只写入不同的配置，每组都读回比对</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the backup file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">备份文件；- 表示标准输入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print what would change and write nothing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">打印会更改的内容，不写入任何东西</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>restore only this slot (repeat for more)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">只还原此配置（可重复指定）</translation>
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
        <translation type="unfinished">无法从设备读取%1%2；请确认设备处于设置模式，然后拔下设备再重新插上。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the board did not take the change to %1%2; %3; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有接受对%1的更改%2；%3；请检查连接，然后再试一次。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the board did not switch to %1%2; check the connection, then try again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备没有切换到%1%2；请检查连接，然后再试一次。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="+131"/>
        <source>cannot read %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法读取 %1：%2。</translation>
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
        <translation type="unfinished">先前读取的规则仍然有效。</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>%1 runs, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 正在运行，但 %2 未能设为当前配置：%3 稍后会再试一次。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 ended, but %2 was not made active: %3 It is tried again.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 已结束，但 %2 未能设为当前配置：%3 稍后会再试一次。</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>make a game&apos;s slot active while the game runs (games.conf)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">游戏运行期间使用该游戏的配置（games.conf）</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="+41"/>
        <source>write all twelve slots into one JSON file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将全部十二组配置写入一个 JSON 文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the backup file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">备份文件；- 表示标准输出</translation>
    </message>
    <message>
        <location filename="../cli/edit_slot.cpp" line="+30"/>
        <location filename="../cli/library.cpp" line="+346"/>
        <source>the board took the change to %1 but reads back something else.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备接受了对%1的更改，但读回的内容不同。</translation>
    </message>
    <message>
        <location filename="../cli/edits.cpp" line="+59"/>
        <source>&quot;%1&quot; is not a key; keys are %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是按键；按键有 %2。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; is not a function; functions are %2 and %3 (the key&apos;s own).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是功能；功能有 %2 以及 %3（按键本身的功能）。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&quot;%1&quot; is not a turbo speed; speeds are %2 hits a second.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是连发速度；速度有每秒 %2 次。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location filename="../cli/library.cpp" line="-253"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称包含设备名称在代码页 %1 中无法容纳的字符：%2。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name is empty.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称为空。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+5"/>
        <source>the name is %1 bytes, longer than %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称有 %1 个字节，超过 %2。</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>give a key a function (and turn its turbo on or off), as the remap screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">指定按键的功能（并开关其连发），如同按键定义界面的保存</translation>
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
        <translation type="unfinished">按键，以其本身的功能命名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the function it sends; DEFAULT for its own</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键发送的功能；DEFAULT 表示其本身的功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>turbo of the key</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键的连发</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>set the turbo speed of a slot, as the turbo screen&apos;s save</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设置配置的连发速度，如同连发设置界面的保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>hits a second, as the turbo screen shows them: 5, 10, 15, 20 or 25</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">每秒次数，如连发设置界面所示：5、10、15、20 或 25</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>rename a slot (at most 32 bytes in the language&apos;s code page)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重命名配置（在该语言的代码页中最多 32 个字节）</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../cli/library.cpp" line="+39"/>
        <source>the new name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">新名称</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>copy one slot&apos;s keys and name onto another slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将一组配置的按键和名称复制到另一组配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the slot copied</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">被复制的配置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the slot written</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">被写入的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>switch turbo off on every key of the copy (for tournaments; see &quot;check&quot;)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">关闭副本所有按键的连发（用于比赛；参见 &quot;check&quot;）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>make a slot the board&apos;s active slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置设为设备当前使用的配置</translation>
    </message>
    <message>
        <location filename="../cli/list.cpp" line="+21"/>
        <source>no Korvo board (0c12:0bf7) was found.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">找不到 Korvo 设备（0c12:0bf7）。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>list the boards found: device path, vendor:product, access</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">列出找到的设备：设备路径、vendor:product、访问权限</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="-109"/>
        <source>it is shorter than a profile file (109 bytes)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它比配置文件（109 字节）短</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it does not start with &quot;Korvo&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是以“Korvo”开头</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a key has a function code above 23</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">有按键的功能代码大于 23</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot read the profile file %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法读取配置文件 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is not a profile file, nothing was written: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不是配置文件，没有写入任何内容：%2。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>write one slot into a 109-byte profile file (the window&apos;s format)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将一组配置写成 109 字节的配置文件（窗口的格式）</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the profile file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置文件；- 表示标准输出</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>write a profile file (the window&apos;s format) into one slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置文件（窗口的格式）写入一组配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile file; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置文件；- 表示标准输入</translation>
    </message>
    <message>
        <location filename="../cli/watch.cpp" line="+32"/>
        <source>Press keys on the stick; Ctrl+C ends.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">请按下摇杆上的按键；按 Ctrl+C 结束。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the board stopped answering; check that it is still plugged in.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">设备停止响应；请确认设备仍然连接着。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>print held keys as they change, until Ctrl+C (an input test)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键变化时打印按住的按键，直到按下 Ctrl+C（输入测试）</translation>
    </message>
    <message>
        <location filename="../cli/show.cpp" line="+39"/>
        <source>show slots: name, and each key&apos;s function, turbo and speed</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">显示配置：名称，以及每个按键的功能、连发和速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>slots to show (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要显示的配置（未指定时显示全部十二组）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print JSON (the backup file&apos;s slot entries, all 24 keys) on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在标准输出打印 JSON（备份文件的配置条目，全部 24 个按键）</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-23"/>
        <location filename="../cli/show.cpp" line="+4"/>
        <source>also list the keys no screen shows (KEY0, KEY3, KEY16..KEY23)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">也列出没有界面显示的按键（KEY0、KEY3、KEY16..KEY23）</translation>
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
        <translation type="unfinished">“%1”不是槽位；槽位为 %2。</translation>
    </message>
    <message>
        <location filename="../config/file_io.cpp" line="-12"/>
        <source>%1 is not a regular file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不是普通文件，因此不读取。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is larger than %2, the limit for this kind of file, so it is not read.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 大于此类文件的上限 %2，因此不读取。</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="+36"/>
        <source>expected &quot;process name = slot&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">应为“进程名称 = 槽位”。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the process name is missing before &quot;=&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“=”前缺少进程名称。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&quot;%1&quot; already has a rule.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”已有规则。</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+241"/>
        <source>the file nests deeper than %1 levels</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件的嵌套层级超过 %1 层</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>the member &quot;%1&quot; appears twice at the top level</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">成员“%1”在顶层出现两次</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the member &quot;%1&quot; appears twice in %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">成员“%1”在 %2 中出现两次</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>the file is not valid JSON (line %1, column %2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件不是有效的 JSON（第 %1 行，第 %2 列）</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+75"/>
        <source>the file is not valid JSON</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件不是有效的 JSON</translation>
    </message>
    <message>
        <location line="+322"/>
        <location filename="../config/profile_library.cpp" line="+156"/>
        <source>the file is larger than %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件大于 %1</translation>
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
        <translation type="unfinished">槽位 %1，按键 %2（%3）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>slot %1, a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">槽位 %1，某个按键条目</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../config/profile_library.cpp" line="+17"/>
        <source>&quot;%1&quot; is not a whole number</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是整数</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../config/profile_library.cpp" line="+15"/>
        <source>&quot;%1&quot; is not text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是文本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not true or false</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是 true 或 false</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a list</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“%1”不是列表</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; is missing</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">缺少“%1”</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the file is not a backup: it holds no JSON object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件不是备份：其中没有 JSON 对象</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the file is not a backup: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件不是备份：“format”不是“%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../config/profile_library.cpp" line="-11"/>
        <source>the file has version %1, newer than this tool reads (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件版本为 %1，比本工具可读取的版本（%2）新</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../config/profile_library.cpp" line="+5"/>
        <source>the file has version %1, which does not exist</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件版本为 %1，此版本不存在</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此条目不是对象</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no slot %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">没有槽位 %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;name_hex&quot; is not a string of hex byte pairs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“name_hex”不是由十六进制字节组成的字符串</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the name holds characters a board name cannot hold in code page %1: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称含有代码页 %1 的控制板名称无法容纳的字符：%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the name is %1 bytes, longer than %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称为 %1 字节，超过 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the name holds the byte 0x%1, which ends a name on the board</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称含有字节 0x%1，它在控制板上表示名称结束</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;name&quot; does not match &quot;name_hex&quot;, which holds &quot;%1&quot;; correct one of them, or remove &quot;name_hex&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">“name”与“name_hex”不符，“name_hex”为“%1”；请修正其中之一，或删除“name_hex”</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>function &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未知的功能“%1”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>speed %1 is outside %2..%3</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">速度 %1 不在 %2..%3 范围内</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1 shares its bit with turbo, so turbo must be true</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">功能 %1 与连发共用位，因此 turbo 必须为 true</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>function %1 with turbo on reads back as %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">功能 %1 开启连发时会读回为 %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>a key entry is not an object</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">某个按键条目不是对象</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>key &quot;%1&quot; is unknown</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">未知的按键“%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+20"/>
        <source>%1 appears twice</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 出现两次</translation>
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
        <translation type="unfinished">文件含有超过 %1 个值，远多于备份所含</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-97"/>
        <source>cannot keep the demo board in %1: %2; the next command starts from the demo&apos;s own profiles.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法将演示控制板保存在 %1：%2；下一个命令将从演示自带的配置文件开始。</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Reading slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">正在读取槽位 %1 / %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing slot %1 of %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">正在写入槽位 %1 / %2</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-116"/>
        <location filename="../cli/profile_file.cpp" line="-107"/>
        <location filename="../cli/session.cpp" line="+19"/>
        <source>standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">标准输入</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="+43"/>
        <source>the configuration window holds no board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置窗口没有连接设备。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>the configuration window is busy and would make the switch only %1; the request was withdrawn and nothing changed.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置窗口正忙，须等到%1后才会切换；请求已撤回，没有任何更改。</translation>
    </message>
    <message>
        <location filename="../app/game_switch.cpp" line="+90"/>
        <source>until the window&apos;s work on the board ends</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">窗口对设备的操作结束</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>until the window&apos;s dialog closes</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">窗口的对话框关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until the window is back on its main screen</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">窗口回到主界面</translation>
    </message>
    <message>
        <location filename="../cli/check.cpp" line="+32"/>
        <source>ready: no key has turbo on</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">可参赛：没有按键开启连发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not ready: turbo is on for %1</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">不可参赛：%1 开启了连发</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>warning: keys %1 all send %2; some rule sets allow each button only once</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">警告：按键 %1 都发送 %2；有些比赛规则每个按钮只允许一次</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No slot checked has turbo on.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">检查的配置都没有开启连发。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turbo is on in %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 开启了连发。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>check slots for tournaments: turbo on any key, and keys sending the same button</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">检查配置是否可参赛：任何按键的连发，以及发送相同按钮的按键</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>slots to check (all twelve when none is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">要检查的配置（未指定时为全部十二个）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the result as JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在标准输出以 JSON 打印结果</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="-61"/>
        <source>%1 is not used: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不会被使用：%2。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the file is not a library profile: &quot;format&quot; is not &quot;%1&quot;</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件不是配置库的配置：“format”不是“%1”</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>the name is not UTF-8 text</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称不是 UTF-8 文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is empty</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is only spaces</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称只有空格</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the name is %1 characters long; a board name holds at most %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">名称有 %1 个字符；设备上的名称最多 %2 个</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the profile library %1 cannot be read: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法读取配置库 %1：%2。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is not used: it gives the name &quot;%2&quot;, which %3 gives already; rename or remove one of them.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不会被使用：名称“%2”已由 %3 使用；请重命名或删除其中一个。</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="-323"/>
        <source>the profile library has no folder: neither XDG_DATA_HOME nor HOME is set.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库没有文件夹：XDG_DATA_HOME 和 HOME 都没有设置。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the profile library has no profile named &quot;%1&quot;; &quot;korvo-tavrel-cli library&quot; lists it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中没有名为“%1”的配置；“korvo-tavrel-cli library”会列出配置库。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the profile library has no profile named &quot;%1&quot;; did you mean &quot;%2&quot;?</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中没有名为“%1”的配置；您是指“%2”吗？</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>the profile library %1 cannot be created: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法创建配置库 %1：%2。</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+98"/>
        <location line="+32"/>
        <source>cannot write to the profile library %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写入配置库 %1：%2。</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2); choose another name, or add --replace to replace it.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中已有名为“%1”的配置（%2）；请选择其他名称，或加上 --replace 来替换它。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the profile library already has a profile named &quot;%1&quot; (%2).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中已有名为“%1”的配置（%2）。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>the profile was saved as &quot;%1&quot;, but its old file %2 could not be removed: %3.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置已保存为“%1”，但无法删除旧文件 %2：%3。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot remove %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法删除 %1：%2。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a profile the library does not have, and it could not be kept in the profile library %2 (%3), so nothing was written.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 中的配置不在配置库中，且无法保存到配置库 %2（%3），因此没有写入任何内容。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1 is not imported: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不会被导入：%2。</translation>
    </message>
    <message>
        <location filename="../config/profile_library.cpp" line="+83"/>
        <source>it is not a whole profile file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是完整的配置文件</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>it is not a profile file, a library profile or a backup</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">它不是配置文件、配置库的配置，也不是备份</translation>
    </message>
    <message>
        <location filename="../cli/library.cpp" line="+53"/>
        <source>cannot write %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写入 %1：%2。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>keep named profiles on the computer and put them on the board (list when no command is given)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">在电脑上保存具名的配置并写入设备（未指定命令时列出）</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>the library profile&apos;s name (letter case aside)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置库中配置的名称（不区分大小写）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>list the library: name, turbo keys, when saved, and any bad file</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">列出配置库：名称、连发按键、保存时间，以及无法使用的文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show a library profile as show shows a slot</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">以 show 显示槽位的方式显示配置库中的配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the library file&apos;s JSON on standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置库文件的 JSON 输出到标准输出</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>save the profile a slot holds into the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将槽位中的配置保存到配置库</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name to keep it under</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">保存时使用的名称</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>replace a library profile of that name</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">替换配置库中同名的配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>put a library profile onto a slot, writing only what differs</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置库中的配置写入槽位，只写入不同的部分</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>rename a library profile</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">重命名配置库中的配置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>remove a profile from the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">从配置库删除配置</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>add profile files (109 bytes), library files or whole backups (twelve profiles) to the library</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置文件（109 字节）、配置库文件或整份备份（十二组配置）加入配置库</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the files; - for standard input</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件；- 表示标准输入</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>write a library profile as a 109-byte profile file, or JSON with --json</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">将配置库中的配置写成 109 字节的配置文件，或以 --json 写成 JSON</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file; - for standard output</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">文件；- 表示标准输出</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the library file&apos;s JSON, to share with another computer</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">写出配置库文件的 JSON，以便与其他电脑分享</translation>
    </message>
    <message>
        <location filename="../config/backup_file.cpp" line="+113"/>
        <source>key %1 (%2)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">按键 %1（%2）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a key entry</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">某个按键条目</translation>
    </message>
    <message>
        <location filename="../config/games_rules.cpp" line="-10"/>
        <source>expected &quot;process name = slot&quot; or &quot;process name = slot profile NAME&quot;.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">应为“进程名称 = 槽位”或“进程名称 = 槽位 profile 名称”。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the profile&apos;s name cannot be used: %1.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法使用该配置文件名称：%1。</translation>
    </message>
    <message>
        <location filename="../cli/game_run.cpp" line="-9"/>
        <source>the profile library&apos;s profile put onto SLOT first (only what differs)</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">先写入 SLOT 的配置文件库中的配置文件（仅写入不同部分）</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>%1 stays while 1 process started by %2 runs: %3; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%2 启动的 1 个进程仍在运行，%1 保持启用：%3；按 Ctrl+C 立即返回</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 stays while %2 processes started by %3 run: %4; Ctrl+C goes back now</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%3 启动的 %2 个进程仍在运行，%1 保持启用：%4；按 Ctrl+C 立即返回</translation>
    </message>
    <message>
        <location filename="../cli/autoswitch.cpp" line="-97"/>
        <source>%1: names of 15 bytes or more match only a program file or the first word of a command line, never a script&apos;s name: %2</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1：15 字节以上的名称只匹配程序文件或命令行的第一个词，不匹配脚本名称：%2</translation>
    </message>
    <message>
        <location filename="../cli/game_switch.cpp" line="-20"/>
        <source>%1 The configuration window is not asked, and running games are not recorded.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 不会询问配置窗口，也不会记录运行中的游戏。</translation>
    </message>
    <message>
        <location filename="../cli/run.cpp" line="-30"/>
        <source>%1 is missing; %2 shows what the command takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">缺少 %1；%2 会说明此命令需要的内容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the command does not take %1; %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">此命令不接受 %1；%2 会说明它需要的内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the command line is not right (%1); %2 shows what it takes.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">命令行不正确（%1）；%2 会说明它需要的内容。</translation>
    </message>
    <message>
        <location filename="../cli/session.cpp" line="-141"/>
        <source>With --demo, the command runs on a simulated board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">加上 --demo，命令会在模拟设备上运行。</translation>
    </message>
    <message>
        <location filename="../cli/backup.cpp" line="-15"/>
        <source>cannot write the backup file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写入备份文件 %1：%2。</translation>
    </message>
    <message>
        <location filename="../cli/profile_file.cpp" line="+8"/>
        <source>%1 is a backup of the whole board, not a profile file, so nothing was written; &quot;korvo-tavrel-cli restore FILE&quot; writes a backup to the board.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">%1 是整个设备的备份，不是配置文件，因此没有写入任何内容；“korvo-tavrel-cli restore FILE”可将备份写入设备。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>a profile file is binary, so it is not written to a terminal; give a file name, or send the output to a file or a program (&quot;&gt; street.bin&quot;, &quot;| korvo-tavrel-cli import 360/1 -&quot;).</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">配置文件是二进制数据，因此不会写到终端；请指定文件名，或将输出重定向到文件或程序（“&gt; street.bin”、“| korvo-tavrel-cli import 360/1 -”）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot write the profile file %1: %2.</source>
        <translatorcomment>Needs review by a native speaker.</translatorcomment>
        <translation type="unfinished">无法写入配置文件 %1：%2。</translation>
    </message>
</context>
</TS>
