<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Om Quorvane® Qt Wallet</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Användning:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>kommandoradsalternativ</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Gränssnittsinställningar</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Starta minimerad</translation>
    </message>
</context>
</TS>
