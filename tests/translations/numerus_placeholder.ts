<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Korvo</name>
    <message numerus="yes">
        <source>%n profile(s) of %1</source>
        <translation>
            <numerusform>%n perfil de %1</numerusform>
            <numerusform>%n perfis</numerusform>
        </translation>
    </message>
</context>
</TS>
