<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <source>%1 is not restored: %2.</source>
        <translation type="unfinished">%1 복원 안 됨.</translation>
    </message>
</context>
</TS>
