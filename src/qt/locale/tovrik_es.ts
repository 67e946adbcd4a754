<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>Acerca de Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; versión</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Los desarrolladores de Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® y el logotipo de Quorvane son marcas de los desarrolladores de Quorvane.&lt;/p&gt;
&lt;p&gt;Para obtener ayuda y soporte, visite &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Este es un software experimental.&lt;/p&gt;
&lt;p&gt;Distribuido bajo la licencia de software MIT, consulte el archivo adjunto COPYING o https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Este producto incluye software desarrollado por el Proyecto OpenSSL para su uso en el OpenSSL Toolkit (https://www.openssl.org/), la biblioteca de criptografía de curva elíptica secp256k1 y la biblioteca de asignación de puertos UPnP miniupnpc escrita por Thomas Bernard.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copiar e&amp;tiqueta</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Estas son sus direcciones de Quorvane para recibir pagos. Puede dar una distinta a cada remitente u origen para saber cómo y de quién ha recibido cada transacción. Puede visitar </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> para familiarizarse con la recepción de Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Haga doble clic para editar la dirección de Quorvane o la etiqueta</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nueva dirección</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Crear una nueva dirección de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copiar dirección</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Copiar la dirección de Quorvane seleccionada al portapapeles</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Mostrar código &amp;QR</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Firmar &amp;mensaje</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Firmar un mensaje para demostrar que posee una dirección de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensaje</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Verificar un mensaje para comprobar que fue firmado con una dirección de Quorvane concreta</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>&amp;Stake solidario</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Stake solidario</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Eliminar de la lista la dirección de Quorvane seleccionada</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exportar la libreta de direcciones</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Archivo separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>No se pudo escribir en el archivo %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sin etiqueta)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Diálogo de contraseña</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Introduzca su contraseña de Quorvane:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nueva contraseña de Quorvane:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Repita la nueva contraseña de Quorvane:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sirve para impedir el envío de Quorvane si su cuenta del sistema operativo está comprometida.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Desbloquear solo para hacer stake (no para enviar).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Introduzca la nueva contraseña de su monedero.&lt;br/&gt;Use una contraseña de &lt;b&gt;10 o más caracteres aleatorios&lt;/b&gt; o de &lt;b&gt;ocho o más palabras&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Cifrar su monedero</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Esta operación necesita su contraseña para desbloquear el monedero.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Desbloquear su monedero</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Cambiar la contraseña del monedero</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Introduzca la contraseña antigua y la nueva de su monedero.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Confirmar el cifrado del monedero</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Aviso: si cifra su monedero y pierde la contraseña, ¡&lt;b&gt;PERDERÁ TODOS SUS QUORVANE&lt;/b&gt;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>¿Seguro que desea cifrar su monedero?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Ha fallado el cifrado del monedero</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Las contraseñas introducidas no coinciden.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Monedero cifrado</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane se cerrará ahora para terminar el proceso de cifrado. Recuerde que cifrar su monedero no protege por completo sus monedas del robo por malware que infecte su ordenador.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>IMPORTANTE: Cualquier copia de seguridad anterior de su archivo wallet.dat debe sustituirse por el nuevo archivo wallet.dat cifrado. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>El cifrado del monedero ha fallado por un error interno. Su wallet.dat no se ha cifrado.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Ha fallado el desbloqueo del monedero</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>La contraseña introducida para descifrar el monedero es incorrecta.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>La contraseña del monedero se ha cambiado correctamente.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Aviso: ¡La tecla Bloq Mayús está activada!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Estas copias anteriores del monedero en el directorio de datos aún guardan sus claves sin cifrar: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>No se pudo escribir el archivo del monedero (%1), como cuando el disco está lleno. La contraseña no ha cambiado: la antigua sigue vigente. Libere espacio en disco y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Ir al bloque</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Altura del bloque:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hash del bloque:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Raíz de Merkle del bloque:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce del bloque:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits del bloque:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Marca de tiempo del bloque:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Dificultad del bloque:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Tasa de hash del bloque:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Información de la transacción</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID de transacción:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valor de salida:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Comisiones:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Para obtener información más detallada,&lt;br /&gt;visite &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>No existe esa transacción</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>No es un ID de transacción</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Desconocido: no se encuentra la transacción de una entrada</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerta de red</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Control de monedas</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Salida baja:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Tras comisión:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Cambio:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>(Des)seleccionar todo</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Modo árbol</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Modo lista</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmaciones</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar importe</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID de transacción</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar cantidad</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar comisión</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar importe tras comisión</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridad</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar salida baja</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar cambio</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>la más alta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>media-alta</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>media-baja</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>la más baja</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Esta etiqueta se vuelve roja si el tamaño de la transacción supera los 10000 bytes.

 Esto significa que se requiere una comisión de al menos %1 por kB.

 Puede variar +/- 1 byte por entrada.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Las transacciones con mayor prioridad tienen más probabilidades de entrar en un bloque.

Esta etiqueta se vuelve roja si la prioridad es menor que «media».

 Esto significa que se requiere una comisión de al menos %1 por kB.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Esta etiqueta se vuelve roja si algún destinatario recibe un importe menor que %1.

 Esto significa que se requiere una comisión de al menos %2. 

 Los importes inferiores a 0,546 veces la comisión mínima de retransmisión se muestran como POLVO.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Esta etiqueta se vuelve roja si el cambio es menor que %1.

 Esto significa que se requiere una comisión de al menos %2.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sin etiqueta)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(cambio)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>cambio de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Nueva dirección de recepción</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nueva dirección de envío</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Editar dirección de recepción</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Editar dirección de envío</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Editar dirección</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Etiqueta</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>La etiqueta asociada a esta entrada de la libreta de direcciones</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>La dirección asociada a esta entrada de la libreta de direcciones. Solo se puede modificar en las direcciones de envío.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>La dirección introducida «%1» no es una dirección de Quorvane válida.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>La dirección introducida «%1» ya está en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>No se pudo desbloquear el monedero.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Ha fallado la generación de una nueva clave.</translation>
    </message>
</context>
<context>
    <name>GUIUtil::HelpMessageBox</name>
    <message>
        <source>version</source>
        <translation>versión</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>opciones de la línea de órdenes</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Opciones de la interfaz</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Establecer el idioma, por ejemplo «de_DE» (predeterminado: configuración regional del sistema)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Mostrar la pantalla de bienvenida al iniciar (predeterminado: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Comisión opcional por kB que ayuda a que sus transacciones se procesen con rapidez. La mayoría ocupan 1 kB. Se recomienda 0,0001.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Pagar comisión de &amp;transacción</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>El importe reservado no participa en el stake y, por tanto, se puede gastar en cualquier momento.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserva</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Iniciar Quorvane automáticamente al iniciar sesión en el sistema.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>&amp;Iniciar Quorvane al iniciar sesión</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Desconectar las bases de datos de bloques y direcciones al cerrar. Así se pueden mover a otro directorio de datos, pero el cierre es más lento. El monedero siempre se desconecta.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Red</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Abrir automáticamente el puerto del cliente de Quorvane en el router. Solo funciona si su router admite UPnP y lo tiene activado.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Asignar puerto mediante &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Conectarse a la red de Quorvane a través de un proxy SOCKS (p. ej., al conectarse a través de Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP del proxy:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Dirección IP del proxy (p. ej., 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Pu&amp;erto:</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Puerto del proxy (p. ej., 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Versión de SOCKS:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Versión SOCKS del proxy (p. ej., 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>Mostrar solo un icono en la bandeja tras minimizar la ventana.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Minimizar a la bandeja en lugar de a la barra de tareas</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Minimizar en lugar de salir de la aplicación al cerrar la ventana. Con esta opción activada, la aplicación solo se cerrará al elegir Salir en el menú.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>M&amp;inimizar al cerrar</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Visuali&amp;zación</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Idioma de la interfaz:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>Aquí puede establecerse el idioma de la interfaz. Este ajuste tendrá efecto tras reiniciar Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unidad en la que mostrar los importes:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Elija la subdivisión predeterminada que se muestra en la interfaz y al enviar monedas.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Mostrar o no las direcciones de Quorvane en la lista de transacciones.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Mostrar o no las funciones de control de monedas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ap&amp;licar</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Este ajuste tendrá efecto tras reiniciar Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>La dirección de proxy indicada no es válida.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>El puerto de proxy indicado no es válido.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Español</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>&amp;Desconectar las bases de datos al cerrar</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>Co&amp;nectar a través de un proxy SOCKS:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>&amp;Mostrar las direcciones en la lista de transacciones</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Mostrar las &amp;funciones de control de monedas (¡solo expertos!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>desincronizado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saldo de Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>La información mostrada puede estar desactualizada.&lt;br /&gt; Su software se sincroniza automáticamente con la red de Quorvane,&lt;br /&gt; pero este proceso aún no ha terminado. Tenga paciencia mientras tanto.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Su saldo de Quorvane disponible actual</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Total de Quorvane bloqueados actualmente para obtener recompensas de la red 
 que aún no cuentan en su saldo disponible</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Saldo minado que aún no ha madurado 
 y no cuenta en su saldo disponible</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Total de transacciones pendientes de confirmar 
 que aún no cuentan en el saldo disponible</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Inmaduro:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Su saldo total de Quorvane actual</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Disponible:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Sin confirmar:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Total de transacciones pendientes de confirmar  
 que aún no cuentan en el saldo disponible</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sus transacciones recientes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>La información mostrada puede estar desactualizada.&lt;br /&gt;Su software se sincroniza automáticamente con la red de Quorvane una vez establecida la conexión,&lt;br /&gt; pero este proceso aún no ha terminado. Tenga paciencia mientras tanto.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Monedero sin cifrar</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Haga clic en «Configuración» y luego en «Cifrar el monedero» en la barra de menús para cifrarlo.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Desbloquear su monedero</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Tras desbloquearlo, las transacciones enviadas se firmarán automáticamente sin volver a pedir la contraseña hasta que se bloquee o se cierre. &lt;br /&gt;Obtendrá recompensas de la red si tiene saldo maduro. &lt;br /&gt;La donación automática de recompensas de la red será posible si está activada en «Causas».</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Tras desbloquearlo, las transacciones enviadas se firmarán automáticamente sin volver a pedir la contraseña hasta que se bloquee o se cierre. &lt;br /&gt;Obtendrá recompensas de la red si tiene saldo maduro. &lt;br /&gt;Las donaciones Brevalune de recompensas de la red serán posibles si están activadas en «Causas».</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Bloquear el monedero</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Tras bloquearlo, el envío de transacciones le pedirá la contraseña. &lt;br /&gt;Mientras esté bloqueado no obtendrá recompensas de la red ni podrá donarlas automáticamente.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Tras bloquearlo, el envío de transacciones le pedirá la contraseña. &lt;br /&gt;Mientras esté bloqueado no obtendrá recompensas de la red ni podrá donarlas automáticamente con Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Espere a que se conecten más pares</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Espere a tener una conexión más sólida con la red de Quorvane.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Espere a la sincronización completa</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>La sincronización completa con la red puede tardar mucho. &lt;br /&gt;Deje que este software se ejecute tan a menudo como sea posible para terminar el proceso.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>no es una dirección https: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>sin respuesta en %1 segundos</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>respuesta mayor de %1 bytes</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Ventana de depuración</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Quorvane Core Wallet</source>
        <translation>Quorvane Core Wallet</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Versión del cliente</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Versión de OpenSSL en uso</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Fecha de compilación</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Número de conexiones</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>En la red de pruebas</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Cadena de bloques</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Número actual de bloques</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Total estimado de bloques</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Hora del último bloque</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Archivo de registro de depuración</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Abrir el archivo de registro de depuración de Quorvane del directorio de datos actual. Puede tardar unos segundos si el archivo es grande.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Opciones de la línea de órdenes</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Mostrar la ayuda de Quorvane-Qt con la lista de opciones de la línea de órdenes de Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Información </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Borrar la consola</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Consola</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Bienvenido a la consola RPC de Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Use las flechas arriba y abajo para navegar por el historial, y &lt;b&gt;Ctrl-L&lt;/b&gt; para borrar la pantalla.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Escriba &lt;b&gt;help&lt;/b&gt; para ver un resumen de las órdenes disponibles.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Enviar monedas</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Funciones de control de monedas</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entradas...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>seleccionadas automáticamente</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>¡Fondos insuficientes!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Bytes:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Prioridad:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>media</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Salida baja:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Tras comisión:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>dirección de cambio personalizada</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Enviar a varios destinatarios a la vez</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Añadir &amp;destinatario</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Eliminar todos los campos de la transacción</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Saldo:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Confirmar el envío</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Introduzca una dirección de Quorvane (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copiar cantidad</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar importe</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copiar comisión</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copiar importe tras comisión</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copiar bytes</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copiar prioridad</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copiar salida baja</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copiar cambio</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; a %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>¿Seguro que desea enviar %1?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>El cambio va a %1, una dirección que no pertenece a este monedero.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Confirmar el envío de Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Confirmar la dirección de cambio personalizada</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>El cambio de este pago va a %1, que no es una dirección de este monedero: quien tenga su clave lo recibirá. ¿Enviar el cambio allí?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Enviar Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>El importe a pagar debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>La dirección del destinatario no es válida, compruébela de nuevo.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>El importe supera su saldo.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>El total supera su saldo al incluir la comisión de transacción de %1.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Dirección duplicada: solo se puede enviar una vez a cada dirección en cada operación de envío.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Error: Ha fallado la creación de la transacción.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: La transacción ha sido rechazada. Esto puede ocurrir si algunas de las monedas de su monedero ya se gastaron, por ejemplo si usó una copia de wallet.dat y las monedas se gastaron en la copia pero no se marcaron aquí como gastadas.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>AVISO: Dirección de Quorvane no válida</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(sin etiqueta)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVISO: Dirección de cambio desconocida</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Error: el pago necesita demasiadas entradas; envíe una cantidad menor o consolide primero sus monedas.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pagar a:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>La dirección de Quorvane a la que enviar el pago  (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Elegir una dirección de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Pegar la dirección desde el portapapeles</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Eliminar este destinatario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Etiqueta:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Introduzca una etiqueta para añadir esta dirección a su libreta de direcciones</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Introduzca una dirección de Quorvane (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Firmas - Firmar / verificar un mensaje</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Firmar mensaje</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Puede firmar mensajes con sus direcciones para demostrar que le pertenecen. Tenga cuidado de no firmar nada impreciso, ya que los ataques de phishing pueden intentar engañarle para que les ceda su identidad. Firme solo declaraciones totalmente detalladas con las que esté de acuerdo.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>La dirección con la que firmar el mensaje (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Elegir una dirección de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Pegar la dirección desde el portapapeles</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Introduzca aquí el mensaje que desea firmar</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copiar la firma actual al portapapeles</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Firmar el mensaje para demostrar que posee esta dirección de Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Restablecer todos los campos de firma</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Verificar mensaje</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Introduzca abajo la dirección de Quorvane firmante, el mensaje (copie exactamente los saltos de línea, espacios, tabulaciones, etc.) y la firma para verificar el mensaje. Tenga cuidado de no leer en la firma más de lo que dice el propio mensaje firmado, para no ser engañado por un ataque de intermediario.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>La dirección con la que se firmó el mensaje (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Verificar el mensaje para comprobar que fue firmado con la dirección de Quorvane indicada</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Restablecer todos los campos de verificación</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Introduzca una dirección de Quorvane (p. ej., EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Haga clic en «Firmar mensaje» para generar la firma</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Introduzca la firma de Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>La dirección introducida no es válida.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>La dirección introducida no corresponde a ninguna clave.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Compruebe la dirección e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Se ha cancelado el desbloqueo del monedero.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La clave privada de la dirección introducida no está disponible.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>Ha fallado la firma del mensaje.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Mensaje firmado.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>No se pudo descodificar la firma.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Compruebe la firma e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La firma no coincide con el resumen del mensaje.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>Ha fallado la verificación del mensaje.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Mensaje verificado.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Firmar &amp;mensaje</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Borrar todo</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Verificar &amp;mensaje</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Stake solidario</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Porcentaje de sus recompensas de la red (recompensas de stake) que se enviará</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Porcentaje a donar:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Importe mínimo a enviar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importe mínimo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Importe máximo a enviar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Importe máximo:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Introduzca números enteros del 1 al 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Dirección a la que enviar un porcentaje de las recompensas de la red</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Elegir causa:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Elija un Quorvane Orvalith™ o «Dirección manual» para introducir cualquier dirección de Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Dirección manual</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane Foundation</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Haga clic para descargar los Quorvane Orvaliths™ actuales </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Actualizar causas</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Dirección de la causa:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Dirección de Quorvane a la que enviar un porcentaje de las recompensas de la red tras su maduración.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Introduzca la dirección de destino</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Elegir una dirección de la libreta de direcciones</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Copiar la dirección de Quorvane actual al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>El importe sobrante que se le devuelve (solo expertos, puede ignorarse)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Dirección de cambio:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Guardar los cambios y activar Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Desactivar Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ le permite enviar automáticamente hasta el 100 % de sus recompensas de la red a otra dirección de Quorvane cuando maduran. Tenga en cuenta que paga la comisión de transacción (mín. 0,0001 QRV) además del porcentaje. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>Más información en </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Introduzca una dirección de Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(opcional)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Gracias por donar a la Quorvane Foundation 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Está enviando a una dirección introducida manualmente: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>La dirección introducida:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> no es válida. &lt;br /&gt;Compruebe la dirección e inténtelo de nuevo &lt;br /&gt;o elija una del menú desplegable.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>La dirección introducida: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;es suya. &lt;br /&gt;Compruebe la dirección e inténtelo de nuevo &lt;br /&gt;o elija una del menú desplegable.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Introduzca números enteros, del 1 al 100, para el porcentaje</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>El importe mínimo es demasiado bajo, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>El importe máximo es demasiado alto, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>El importe mínimo no es un número, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>El importe mínimo es demasiado alto, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>El importe máximo no es un número, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>El importe máximo es demasiado bajo, vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>El importe mínimo es mayor que el máximo, vuelva a introducirlos.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Confirmar el stake solidario</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>¿Enviar el %1 % de cada recompensa de stake a esta dirección?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>No se ha guardado nada.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>No se pudieron guardar los ajustes en el archivo del monedero.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune está ahora desactivado y guardado así.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune está ahora desactivado, pero no se pudo escribir el archivo del monedero.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Datos actualizados desde </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Elija una causa benéfica&lt;br /&gt;y haga clic en el botón «Activar» para aplicar los cambios.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Haga clic en el botón «Activar» de arriba para guardar &lt;br /&gt;e iniciar Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Su donación la usará la %1 &lt;br /&gt;bajo la dirección de la junta y la comunidad.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Puede donar a cualquier dirección de Quorvane que desee.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Gracias por donar a la %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Debe desbloquear su software Quorvane &lt;br /&gt;para que Quorvane Brevalune pueda continuar hacia: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Introduzca la dirección de Quorvane &lt;br /&gt;o elíjala del menú desplegable &lt;br /&gt;y haga clic en «Activar»</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Desbloquee su software Quorvane para enviar (no solo para hacer stake) &lt;br /&gt; para que Quorvane Brevalune pueda continuar.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Desbloquee su software Quorvane para gastar, no solo para hacer stake, &lt;br /&gt;para que Quorvane Brevalune pueda continuar.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>La dirección de cambio introducida:&lt;br /&gt;«%1» &lt;br /&gt;no es válida. &lt;br /&gt;Compruebe la dirección e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>La dirección de cambio introducida:&lt;br /&gt;«%1»&lt;br /&gt;no es suya. &lt;br /&gt;Compruebe la dirección e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune activado hacia:&lt;br /&gt; %1 con un porcentaje del %2 %</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Excavando</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Estadísticas de la red Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Altura del bloque&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Recompensa por bloque PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(finalizada)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Dificultad PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(finalizada)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Dificultad PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Tasa de hash de la red&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hora del último bloque&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Conexiones&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Oferta actual de QRV&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Su peso de stake&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Peso de stake de la red&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Fase de minería actual&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Actualizar estadísticas</translation>
    </message>
    <message>
        <source>Proof of Work / Proof of Stake</source>
        <translation>Prueba de trabajo / prueba de participación</translation>
    </message>
    <message>
        <source>Proof of Stake</source>
        <translation>Prueba de participación</translation>
    </message>
    <message>
        <source>Update Statistics %1</source>
        <translation>Actualizar estadísticas %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Se ha producido un error fatal. Quorvane ya no puede continuar de forma segura y se cerrará.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Sincronizando con la red de Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloque restante</numerusform>
            <numerusform>~%n bloques restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Descargados %1 de %n bloque del historial de Quorvane (%2 % completado).</numerusform>
            <numerusform>Descargados %1 de %n bloques del historial de Quorvane (%2 % completado).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>Descargado %n bloque del historial de transacciones.</numerusform>
            <numerusform>Descargados %n bloques del historial de transacciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Poniéndose al día...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>El último bloque recibido se generó %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Actualmente no está donando sus recompensas de la red a una causa benéfica</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Obteniendo recompensas de la red&lt;br&gt;Su peso es %1&lt;br&gt;El peso de la red es %2&lt;br&gt;Tiempo estimado hasta su próxima recompensa de la red: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Gracias por donar sus recompensas de la red a una causa benéfica</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>No se obtienen recompensas de la red porque el software está bloqueado</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>No se obtienen recompensas de la red porque el software está desconectado</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>No se obtienen recompensas de la red porque el software se está sincronizando</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>No se obtienen recompensas de la red</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>No se obtienen recompensas de la red porque no tiene Quorvane maduros</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sin cifrar&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cifrado&lt;/b&gt; y actualmente &lt;b&gt;bloqueado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cifrado&lt;/b&gt; y actualmente &lt;b&gt;desbloqueado&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Wallet v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Resumen</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Mostrar un resumen general de su saldo de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Enviar a una dirección de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>Rec&amp;ibir</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Mostrar la lista de sus direcciones de Quorvane para recibir</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Caridad</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Hacer stake con sus Quorvane para un Quorvane Orvalith™ o una dirección de su elección</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transacciones</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Explorar el historial de transacciones de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Direcciones</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Editar la lista de sus direcciones de Quorvane y etiquetas guardadas</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;xplorador</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Explorar su copia de la cadena de bloques de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>E&amp;stadísticas</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Ver las estadísticas de la red Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Mostrar información sobre Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Mostrar información sobre Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Modificar las opciones de configuración de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Mostrar / Ocultar</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Cifrar el monedero...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Cifrar su monedero</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>Hacer copia de &amp;seguridad del monedero...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Hacer una copia de seguridad del monedero en otra ubicación</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>Ca&amp;mbiar la contraseña...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Cambiar la contraseña usada para cifrar el monedero</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Desbloquear el monedero...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Pedir la contraseña para desbloquear el monedero</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>&amp;Bloquear el monedero.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Bloquear el monedero</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Firmar &amp;mensaje...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Verificar mensaje...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exportar los datos de la pestaña actual a un archivo</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Ventana de &amp;depuración</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Abrir la consola de depuración y diagnóstico</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barra de pestañas</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[red de pruebas]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n conexión activa con la red de Quorvane</numerusform>
            <numerusform>%n conexiones activas con la red de Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Esta transacción supera el límite de tamaño.  Aun así puede enviarla pagando una comisión de %1, que va a los nodos que procesan su transacción y ayuda a sostener la red de Quorvane.  ¿Desea pagar la comisión?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmar la comisión de transacción</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transacción enviada</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transacción entrante</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Fecha: %1
Importe: %2
Tipo: %3
Dirección: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Gestión de URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>¡No se puede analizar la URI! Puede deberse a una dirección de Quorvane no válida o a parámetros de URI mal formados.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Copia de seguridad de Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Datos del monedero (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Ha fallado la copia de seguridad</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Se ha producido un error al guardar los datos de Quorvane en la nueva ubicación.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Excepción no controlada</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportar...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unidad entera de Quorvane &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unidad mili-Quorvane (1 / 1.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unidad micro-Quorvane (1 / 1.000.000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Generado</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>dirección propia</translation>
    </message>
    <message>
        <source>label</source>
        <translation>etiqueta</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>madura en %n bloque más</numerusform>
            <numerusform>madura en %n bloques más</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>no aceptado</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Comisión de transacción</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Información de depuración</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transacción</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>true</source>
        <translation>verdadero</translation>
    </message>
    <message>
        <source>false</source>
        <translation>falso</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Abierta durante %n bloque</numerusform>
            <numerusform>Abierta durante %n bloques</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Abierta hasta %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>en conflicto</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/desconectado</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/sin confirmar</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n confirmación</numerusform>
            <numerusform>%n confirmaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, aún no se ha difundido correctamente</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, difundida a través de %n nodo</numerusform>
            <numerusform>, difundida a través de %n nodos</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Importe neto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transacción</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Las monedas generadas deben madurar 60 bloques antes de poder gastarse. Cuando generó este bloque, se difundió a la red para añadirlo a la cadena de bloques. Si no llega a entrar en la cadena, su estado cambiará a «no aceptado» y no se podrá gastar. Esto puede ocurrir ocasionalmente si otro nodo genera un bloque a pocos segundos del suyo.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Detalles de la transacción</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Aquí se muestra una descripción detallada de la transacción</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Confirmada (%n confirmación)</numerusform>
            <numerusform>Confirmada (%n confirmaciones)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Abierta hasta %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Abierta durante %n bloque más</numerusform>
            <numerusform>Abierta durante %n bloques más</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Sin confirmar</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>Confirmando (%1 de %2 confirmaciones recomendadas)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>En conflicto</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Inmadura (%n confirmación, disponible tras %1)</numerusform>
            <numerusform>Inmadura (%n confirmaciones, disponible tras %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>¡Ningún otro nodo ha recibido este bloque y probablemente no será aceptado!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Generado pero no aceptado</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minado</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado a</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recibido con</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Recibido de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pago a usted mismo</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>Estado de la transacción. Pase el ratón por este campo para ver el número de confirmaciones.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Fecha y hora en que se recibió la transacción.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Tipo de transacción.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Dirección de destino de la transacción.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Importe retirado del saldo o añadido a él.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Intervalo...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Recibido con</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Enviado a</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>A usted mismo</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Minado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otras</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Introduzca una dirección o etiqueta para buscar</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Importe mínimo</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copiar dirección</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copiar etiqueta</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copiar importe</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copiar ID de transacción</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Editar etiqueta</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Mostrar los detalles de la transacción</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Pago a usted mismo</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exportar los datos de las transacciones</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Archivo separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>No se pudo escribir en el archivo %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Aviso: ¡Queda poco espacio en disco!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Aviso: No se pudo escribir en la base de datos del monedero (%s). Libere espacio en disco y reinicie: los registros de la base de datos conservan lo que se escribió antes.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importe no válido para -paytxfee=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Aviso: ¡-paytxfee tiene un valor muy alto! Esta es la comisión de transacción que pagará si envía una transacción.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Importe no válido para -mininput=&lt;amount&gt;: «%s»</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Valor no válido para %s: «%s» (un número entero de %lld a %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>El monedero %s está fuera del directorio de datos %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>No se puede escribir el archivo de bloqueo %s: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>No se puede bloquear el archivo de bloqueo %s: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>No se puede bloquear el directorio de datos %s.  Probablemente Quorvane ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Ha fallado el rescate de %s</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s dañado, ha fallado el rescate</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>no se pudo recuperar ninguna clave</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>no se pudo recuperar ningún registro</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation>; el archivo se deja como estaba.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>Rescatadas %u claves de %s (solo registros de claves).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Aviso: ¡%s dañado, datos rescatados! Recuperados %u de %u registros, %u de ellos claves.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> No se pudieron leer %u registros de claves y se descartaron.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> El archivo estaba dañado: se han perdido los registros de la parte dañada.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Algunos registros no se pudieron almacenar y se han perdido.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> El %s original se guardó como %s en %s; si su saldo o sus transacciones son incorrectos, debería restaurar una copia de seguridad.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Verificando la integridad de la base de datos...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>¡Error al inicializar el entorno de la base de datos %s! Para recuperarlo, HAGA UNA COPIA DE SEGURIDAD DE ESE DIRECTORIO y después elimine todo su contenido excepto wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Versión de proxy -socks solicitada desconocida: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Red desconocida indicada en -onlynet: «%s»</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Dirección -proxy no válida: «%s»</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Dirección -tor no válida: «%s»</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>No se puede resolver la dirección -bind: «%s»</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>No se pudo escuchar en ningún puerto. Use -listen=0 si es lo que desea.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>No se puede resolver la dirección -externalip: «%s»</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Importe no válido para -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>No se puede firmar el punto de control, ¿checkpointkey incorrecta?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Error al cargar blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s: la salida está en debug.log; el nodo no se inicia con esta opción.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Cargando el índice de bloques...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Se solicitó una parada mientras se cargaba el índice de bloques: el nodo no se inicia.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Volviendo a examinar...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Aviso: el nuevo examen del monedero se detuvo en un bloque que no se pudo leer; pueden faltar transacciones posteriores. Consulte debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Eliminando todas las transacciones del monedero...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Error al cargar wallet.dat: el monedero está dañado</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Cargando el monedero...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Aviso: ¡error al leer wallet.dat! Todas las claves se leyeron correctamente, pero pueden faltar o ser incorrectos datos de transacciones o entradas de la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Error al cargar wallet.dat: el monedero requiere una versión más reciente de Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>Hubo que reescribir el monedero: reinicie Quorvane para completar el proceso</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Error al cargar wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>No se puede volver a una versión anterior del monedero</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>No se puede inicializar la reserva de claves</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>No se puede escribir la dirección predeterminada</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importando el archivo de datos de la cadena de bloques.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importando el archivo de arranque de la cadena de bloques.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Cargando direcciones...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Error: no se pudo iniciar el nodo</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>No se puede abrir el archivo de registro %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Carga completada</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>No se puede usar %s: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Error: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Opciones de creación de bloques:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Opciones SSL: (consulte el manual de Quorvane para las instrucciones de configuración de SSL)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Este mensaje de ayuda</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Indicar el archivo de configuración (predeterminado: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Indicar el archivo pid (predeterminado: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Indicar el directorio de datos</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Indicar el archivo del monedero (dentro del directorio de datos)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Establecer el tamaño de la caché de la base de datos en megabytes (predeterminado: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Establecer el tamaño del registro en disco de la base de datos en megabytes (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Indicar el tiempo de espera de conexión en milisegundos (predeterminado: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Conectarse a través de un proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Elegir la versión del proxy socks que se usará (4-5, predeterminado: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Usar un proxy para llegar a los servicios ocultos de Tor (predeterminado: igual que -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Permitir búsquedas DNS para -addnode, -seednode y -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Escuchar conexiones en &lt;port&gt; (predeterminado: 5757 o red de pruebas: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Mantener como máximo &lt;n&gt; conexiones con pares (predeterminado: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Añadir un nodo al que conectarse e intentar mantener la conexión abierta</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Conectarse solo a los nodos indicados</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Conectarse a un nodo para obtener direcciones de pares y desconectarse</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Indicar su propia dirección pública</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Conectarse solo a nodos de la red &lt;net&gt; (IPv4, IPv6 o Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Descubrir la propia dirección IP (predeterminado: 1 al escuchar y sin -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Encontrar pares mediante Internet Relay Chat (predeterminado: 0 (desactivado)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Aceptar conexiones desde el exterior (predeterminado: 1 si no hay -proxy ni -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Vincularse a la dirección indicada. Use la notación [host]:puerto para IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Encontrar pares mediante búsqueda DNS (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Hacer stake con sus monedas para apoyar la red y obtener recompensas (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Sincronizar la hora con otros nodos. Desactívelo si la hora de su sistema es precisa, p. ej., sincronizada con NTP (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Política de sincronización de puntos de control (predeterminado: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Umbral para desconectar pares que se comportan mal (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Número de segundos durante los que no se permite reconectar a los pares que se comportan mal (predeterminado: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Búfer de recepción máximo por conexión, &lt;n&gt;*1000 bytes (predeterminado: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Búfer de envío máximo por conexión, &lt;n&gt;*1000 bytes (predeterminado: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Usar UPnP para asignar el puerto de escucha (predeterminado: 1 al escuchar)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Desconectar las bases de datos de bloques y direcciones. Alarga el cierre (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Comisión por KB que se añade a las transacciones que envía</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Al crear transacciones, ignorar las entradas con un valor inferior a este (predeterminado: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Aceptar órdenes de la línea de órdenes y de JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Usar la red de pruebas</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Mostrar información de depuración adicional. Implica todas las demás opciones -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Mostrar información adicional de depuración de red</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Anteponer una marca de tiempo a la salida de depuración</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Reducir el archivo debug.log al iniciar el cliente (predeterminado: 1 sin -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Enviar la información de traza/depuración a la consola en lugar de al archivo debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nombre de usuario para las conexiones JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Contraseña para las conexiones JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Escuchar conexiones JSON-RPC en &lt;port&gt; (predeterminado: 5758 o red de pruebas: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Permitir conexiones JSON-RPC desde la dirección IP indicada</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Enviar órdenes al nodo que se ejecuta en &lt;ip&gt; (predeterminado: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Ejecutar una orden cuando cambie el mejor bloque (%s en cmd se sustituye por el hash del bloque)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Ejecutar una orden cuando cambie una transacción del monedero (%s en cmd se sustituye por el TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Exigir confirmaciones para el cambio (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Obligar a los scripts de transacción a usar operadores PUSH canónicos (predeterminado: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Ejecutar una orden cuando se reciba una alerta relevante (%s en cmd se sustituye por el mensaje)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Actualizar el monedero al formato más reciente</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Establecer el tamaño de la reserva de claves en &lt;n&gt; (predeterminado: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Volver a examinar la cadena de bloques en busca de transacciones del monedero que falten</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Vaciar la lista de transacciones huérfanas del monedero (implica -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Intentar recuperar las claves privadas de un wallet.dat dañado</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Cuántos bloques comprobar al iniciar (predeterminado: 2500, 0 = todos)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Minuciosidad de la verificación de bloques (0-6, predeterminado: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importar bloques desde un archivo externo blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Establecer el tamaño mínimo de bloque en bytes (predeterminado: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Establecer el tamaño máximo de bloque en bytes (predeterminado: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Establecer el tamaño máximo de las transacciones de alta prioridad/baja comisión en bytes (predeterminado: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Usar OpenSSL (https) para las conexiones JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Archivo de certificado del servidor (predeterminado: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Clave privada del servidor (predeterminado: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Cifrados aceptados (predeterminado: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVISO: ¡Se ha encontrado un punto de control no válido! ¡Puede que las transacciones mostradas no sean correctas! Es posible que tenga que actualizar o avisar a los desarrolladores.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Aviso: ¡Esta versión está obsoleta, es necesario actualizar!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVISO: ¡Se ha detectado una violación del punto de control sincronizado, pero se ha omitido!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>No se puede vincular a %s en este equipo. Probablemente Quorvane ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>No se puede vincular a %s en este equipo (bind devolvió el error %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Versión de Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Iniciar el servidor de Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Enviar una orden a -server o a quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Listar las órdenes</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Obtener ayuda sobre una orden</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Debe establecer rpcpassword=&lt;password&gt; en el archivo de configuración:
%s
Si el archivo no existe, créelo con permisos de lectura solo para el propietario.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Para usar la opción %s</translation>
    </message>
    <message>
        <source>%s, you must set a rpcpassword in the configuration file:
 %s
It is recommended you use the following random password:
rpcuser=quorvanerpc
rpcpassword=%s
(you do not need to remember this password)
The username and password MUST NOT be the same.
If the file does not exist, create it with owner-readable-only file permissions.
It is also recommended to set alertnotify so you are notified of problems;
for example: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</source>
        <translation>%s, debe establecer un rpcpassword en el archivo de configuración:
 %s
Se recomienda usar la siguiente contraseña aleatoria:
rpcuser=quorvanerpc
rpcpassword=%s
(no necesita recordar esta contraseña)
El nombre de usuario y la contraseña NO DEBEN ser iguales.
Si el archivo no existe, créelo con permisos de lectura solo para el propietario.
También se recomienda establecer alertnotify para recibir avisos de problemas;
por ejemplo: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Se ha producido un error al configurar el puerto RPC %u para escuchar en IPv6, se recurre a IPv4: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Se ha producido un error al configurar el puerto RPC %u para escuchar en IPv4: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Aviso: ¡Compruebe que la fecha y la hora de su ordenador son correctas! Si su reloj no está en hora, Quorvane no funcionará correctamente.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Aviso: No se pudo reescribir el archivo del monedero después del cifrado; pueden quedar claves sin cifrar en el disco.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Error: Monedero bloqueado, no se puede crear la transacción  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Error: Monedero desbloqueado solo para hacer stake, no se puede crear la transacción.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Error: Esta transacción requiere una comisión de transacción de al menos %s por su importe, su complejidad o el uso de fondos recibidos recientemente  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Error: Ha fallado la creación de la transacción  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Error: La transacción ha sido rechazada.  Esto puede ocurrir si algunas de las monedas de su monedero ya se gastaron, por ejemplo si usó una copia de wallet.dat y las monedas se gastaron en la copia pero no se marcaron aquí como gastadas.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Importe no válido</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fondos insuficientes</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>El archivo del monedero %s es un enlace simbólico a %s, que no lleva a ningún archivo. Haga que ese archivo esté disponible (¿está montado su volumen?) o elimine el enlace.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Los archivos de bloques de %s contienen bloques, pero el índice de bloques %s falta o no contiene ninguna cadena: Quorvane no inicia una cadena nueva detrás de ellos.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Para iniciar en su lugar una cadena nueva, saque los archivos de bloques del directorio de datos.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>La base de datos del índice de bloques %s no se puede leer (%s). Quorvane ha dejado de validar bloques y transacciones.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Aviso: no se pudo escribir la base de datos del índice de bloques (%s). No se puede añadir ningún bloque hasta que se pueda: libere espacio en disco o repare el disco y luego reinicie.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Aviso: el bloque almacenado %d en %s está dañado. La mejor cadena termina en el bloque %d hasta que los bloques a partir de ahí se hayan vuelto a obtener de los pares.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Para reconstruir el índice: cree un directorio de datos nuevo, copie %s en él, ejecute Quorvane una vez con -datadir=&lt;el directorio nuevo&gt;%s y después inícielo normalmente con el directorio nuevo.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Aviso: no se pudo leer un bloque que el monedero siguió fuera de la cadena principal; las monedas gastadas pueden estar mal marcadas. Consulte debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>No se pueden seguir los enlaces simbólicos del archivo del monedero %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s lleva a él)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>No se puede bloquear el archivo del monedero %s%s: otro proceso lo está usando. Probablemente Quorvane ya se está ejecutando con este monedero.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Restaure el archivo del monedero desde una copia de seguridad.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Restaure el archivo del monedero desde una copia de seguridad, o inicie una vez con -salvagewallet para recuperar las claves que aún contiene (el archivo dañado se guarda a su lado).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>el disco está lleno: libere espacio en él</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>la cuota de disco se ha agotado: libere espacio o aumente la cuota</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>no se permite escribir: dé al usuario que ejecuta Quorvane permiso de escritura</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>el sistema de archivos es de solo lectura: hágalo escribible</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>No se puede abrir el entorno de la base de datos en %s (%s), ya que %s, y luego inicie de nuevo. No elimine ningún archivo: los registros de la base de datos en %s pueden contener cambios que aún no están en %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Eliminar los registros de la base de datos en %s pierde los cambios que contienen y que aún no están en %s (claves, pagos): conserve la copia de seguridad hasta que el monedero los muestre todos.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Error al cargar wallet.dat: %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Aviso: el monedero no pudo guardar los cambios de %u de sus transacciones (%s). Los mantiene en memoria y los escribe en cuanto el disco vuelva a aceptar escrituras; libere espacio en disco y reinicie: el reinicio vuelve a examinar los bloques de los que proceden.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s no se puede abrir para escritura (%s): dé al usuario que ejecuta Quorvane permiso de escritura, o colóquelo donde se pueda escribir.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Error: el pago necesita demasiadas entradas; envíe una cantidad menor o consolide primero sus monedas.</translation>
    </message>
</context>
</TS>
