<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TovrikGUI</name>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n active connection to the Quorvane network</numerusform>
            <numerusform>%n active connections to the Quorvane network</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n block remaining</numerusform>
            <numerusform>~%n blocks remaining</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Downloaded %1 of %n block of Quorvane history (%2% done).</numerusform>
            <numerusform>Downloaded %1 of %n blocks of Quorvane history (%2% done).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Downloaded %n block of transaction history.</numerusform>
            <numerusform>Downloaded %n blocks of transaction history.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>matures in %n more block</numerusform>
            <numerusform>matures in %n more blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Open for %n block</numerusform>
            <numerusform>Open for %n blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n confirmation</numerusform>
            <numerusform>%n confirmations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, broadcast through %n node</numerusform>
            <numerusform>, broadcast through %n nodes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Confirmed (%n confirmation)</numerusform>
            <numerusform>Confirmed (%n confirmations)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Open for %n more block</numerusform>
            <numerusform>Open for %n more blocks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Immature (%n confirmation, will be available after %1)</numerusform>
            <numerusform>Immature (%n confirmations, will be available after %1)</numerusform>
        </translation>
    </message>
</context>
</TS>
