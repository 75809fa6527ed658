<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>korvo-tavrel-cli</name>
    <message>
        <source>cannot read %1: %2.</source>
        <translation>no se puede leer %1: %2 %3.</translation>
    </message>
</context>
</TS>
