<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>eg::IniKeys</name>
    <message>
        <source>ключ %1 в разделе [%2] хранит «%3», а не целое число</source>
        <extracomment>%1 the key, %2 its section, %3 the stored text</extracomment>
        <translation>the key %1 in section [%2] holds “%3”, not an integer</translation>
    </message>
</context>
</TS>
