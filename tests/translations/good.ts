<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Korvo</name>
    <message>
        <source>Window text %1</source>
        <translation>ウィンドウ %1</translation>
    </message>
</context>
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <source>finished %1 and %2</source>
        <translation>完了 %2 と %1</translation>
    </message>
    <message>
        <source>unfinished %1</source>
        <translation type="unfinished">未完了 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bell<byte value="x7"/> and tab<byte value="9"/></source>
        <translation>ベル<byte value="x7"/>とタブ<byte value="9"/></translation>
    </message>
    <message>
        <source>gone %1</source>
        <translation type="vanished">消えた</translation>
    </message>
    <message>
        <source>old %1</source>
        <translation type="obsolete">古い %2</translation>
    </message>
    <message numerus="yes">
        <source>%n slot(s) of %1</source>
        <translation>
            <numerusform>%1 の %n スロット</numerusform>
        </translation>
    </message>
</context>
</TS>
