<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quorvane® Qt Wallet</source>
        <translation>À propos de Quorvane® Qt Wallet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</source>
        <translation>&lt;b&gt;Quorvane® Core - Wallet&lt;/b&gt; version</translation>
    </message>
    <message>
        <source>&lt;p&gt;Copyright © 2014-2025 The Quorvane developers&lt;/p&gt;
&lt;p&gt;Quorvane® and the Quorvane logo are trademarks of the Quorvane developers.&lt;/p&gt;
&lt;p&gt;For help and support visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;This is experimental software.&lt;/p&gt;
&lt;p&gt;Distributed under the MIT software license, see the accompanying file COPYING or https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (https://www.openssl.org/), the secp256k1 library of elliptic-curve cryptography and the miniupnpc library of UPnP port mapping written by Thomas Bernard.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Copyright © 2014-2025 Les développeurs de Quorvane&lt;/p&gt;
&lt;p&gt;Quorvane® et le logo Quorvane sont des marques des développeurs de Quorvane.&lt;/p&gt;
&lt;p&gt;Pour obtenir de l&apos;aide et de l&apos;assistance, visitez &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;color:#4fd998; text-decoration:underline;&quot;&gt;%1&lt;/span&gt;&lt;/a&gt;.&lt;/p&gt;
&lt;p&gt;Ce logiciel est expérimental.&lt;/p&gt;
&lt;p&gt;Distribué sous la licence logicielle MIT, voir le fichier joint COPYING ou https://opensource.org/licenses/MIT.&lt;/p&gt;
&lt;p&gt;Ce produit comprend des logiciels développés par le projet OpenSSL pour être utilisés dans la boîte à outils OpenSSL (https://www.openssl.org/), la bibliothèque de cryptographie sur courbes elliptiques secp256k1 et la bibliothèque de redirection de ports UPnP miniupnpc écrite par Thomas Bernard.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>AddressBookPage</name>
    <message>
        <source>Copy &amp;Label</source>
        <translation>Copier l&apos;&amp;étiquette</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>These are your Quorvane addresses for receiving. You may want to give a different one to each sender or source so you can keep track of how and from whom you received each transaction. You can visit </source>
        <translation>Voici vos adresses Quorvane pour recevoir des paiements. Vous pouvez en donner une différente à chaque expéditeur ou source afin de savoir comment et de qui vous avez reçu chaque transaction. Vous pouvez consulter </translation>
    </message>
    <message>
        <source> to gain familiarity with receiving Quorvane.</source>
        <translation> pour vous familiariser avec la réception de Quorvane.</translation>
    </message>
    <message>
        <source>Double-click to edit Quorvane account address or label</source>
        <translation>Double-cliquez pour modifier l&apos;adresse Quorvane ou l&apos;étiquette</translation>
    </message>
    <message>
        <source>&amp;New Address</source>
        <translation>&amp;Nouvelle adresse</translation>
    </message>
    <message>
        <source>Create a new Quorvane account address</source>
        <translation>Créer une nouvelle adresse Quorvane</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>&amp;Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Copy the currently selected Quorvane account address to the system clipboard</source>
        <translation>Copier l&apos;adresse Quorvane sélectionnée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Show &amp;QR Code</source>
        <translation>Afficher le code &amp;QR</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>&amp;Signer un message</translation>
    </message>
    <message>
        <source>Sign a message to prove you own an Quorvane account address</source>
        <translation>Signer un message pour prouver que vous possédez une adresse Quorvane</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Vérifier un message</translation>
    </message>
    <message>
        <source>Verify a message to ensure it was signed with a specified Quorvane account address</source>
        <translation>Vérifier un message pour s&apos;assurer qu&apos;il a été signé avec une adresse Quorvane donnée</translation>
    </message>
    <message>
        <source>&amp;Stake For Charity</source>
        <translation>S&amp;taker pour une œuvre caritative</translation>
    </message>
    <message>
        <source>Stake for charity</source>
        <translation>Staker pour une œuvre caritative</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the currently selected Quorvane account address from the list</source>
        <translation>Supprimer de la liste l&apos;adresse Quorvane sélectionnée</translation>
    </message>
    <message>
        <source>Export Address Book Data</source>
        <translation>Exporter le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fichier séparé par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erreur lors de l&apos;exportation</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossible d&apos;écrire dans le fichier %1.</translation>
    </message>
</context>
<context>
    <name>AddressTableModel</name>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(aucune étiquette)</translation>
    </message>
</context>
<context>
    <name>AskPassphraseDialog</name>
    <message>
        <source>Passphrase Dialog</source>
        <translation>Dialogue du mot de passe</translation>
    </message>
    <message>
        <source>Enter your Quorvane password :</source>
        <translation>Saisissez votre mot de passe Quorvane&#xa0;:</translation>
    </message>
    <message>
        <source>New Quorvane password :</source>
        <translation>Nouveau mot de passe Quorvane&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat new Quorvane password :</source>
        <translation>Répétez le nouveau mot de passe Quorvane&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serves to disable sending Quorvane if your OS account is compromised.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sert à empêcher l&apos;envoi de Quorvane si votre compte du système d&apos;exploitation est compromis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlock for staking only (not sending).</source>
        <translation>Déverrouiller pour le staking uniquement (pas pour l&apos;envoi).</translation>
    </message>
    <message>
        <source>Enter the new password for your Quorvane.&lt;br/&gt;Please use a password of &lt;b&gt;10 or more random characters&lt;/b&gt;, or &lt;b&gt;eight or more words&lt;/b&gt;.</source>
        <translation>Saisissez le nouveau mot de passe de votre portefeuille.&lt;br/&gt;Veuillez utiliser un mot de passe de &lt;b&gt;10 caractères aléatoires ou plus&lt;/b&gt;, ou de &lt;b&gt;huit mots ou plus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Chiffrer votre portefeuille</translation>
    </message>
    <message>
        <source>This operation needs your password to unlock your Quorvane.</source>
        <translation>Cette opération nécessite votre mot de passe pour déverrouiller votre portefeuille.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Déverrouiller votre portefeuille</translation>
    </message>
    <message>
        <source>Change your Quorvane password</source>
        <translation>Changer le mot de passe du portefeuille</translation>
    </message>
    <message>
        <source>Enter the old and new password for your Quorvane.</source>
        <translation>Saisissez l&apos;ancien et le nouveau mot de passe de votre portefeuille.</translation>
    </message>
    <message>
        <source>Confirm Quorvane encryption</source>
        <translation>Confirmer le chiffrement du portefeuille</translation>
    </message>
    <message>
        <source>Warning: If you encrypt your Quorvane and lose your password, you will &lt;b&gt;LOSE ALL OF YOUR QUORVANE&lt;/b&gt;!</source>
        <translation>Avertissement&#xa0;: si vous chiffrez votre portefeuille et perdez votre mot de passe, vous &lt;b&gt;PERDREZ TOUS VOS QUORVANE&lt;/b&gt;&#xa0;!</translation>
    </message>
    <message>
        <source>Are you sure you wish to encrypt your Quorvane?</source>
        <translation>Voulez-vous vraiment chiffrer votre portefeuille&#xa0;?</translation>
    </message>
    <message>
        <source>Quorvane encryption failed</source>
        <translation>Échec du chiffrement du portefeuille</translation>
    </message>
    <message>
        <source>The supplied passwords do not match.</source>
        <translation>Les mots de passe saisis ne correspondent pas.</translation>
    </message>
    <message>
        <source>Quorvane encrypted</source>
        <translation>Portefeuille chiffré</translation>
    </message>
    <message>
        <source>Quorvane will close now to finish the encryption process. Remember that encrypting your Quorvane cannot fully protect your coins from being stolen by malware infecting your computer.</source>
        <translation>Quorvane va maintenant se fermer pour terminer le chiffrement. N&apos;oubliez pas que le chiffrement de votre portefeuille ne peut pas protéger entièrement vos pièces contre le vol par un logiciel malveillant qui infecterait votre ordinateur.</translation>
    </message>
    <message>
        <source>IMPORTANT: Any previous backups you have made of your wallet.dat file should be replaced with the newly generated, encrypted wallet.dat file. </source>
        <translation>IMPORTANT&#xa0;: toutes les sauvegardes précédentes de votre fichier wallet.dat doivent être remplacées par le nouveau fichier wallet.dat chiffré. </translation>
    </message>
    <message>
        <source>Quorvane encryption failed due to an internal error. Your wallet.dat was not encrypted.</source>
        <translation>Le chiffrement du portefeuille a échoué en raison d&apos;une erreur interne. Votre wallet.dat n&apos;a pas été chiffré.</translation>
    </message>
    <message>
        <source>Quorvane unlock failed</source>
        <translation>Échec du déverrouillage du portefeuille</translation>
    </message>
    <message>
        <source>The password entered for your Quorvane decryption was incorrect.</source>
        <translation>Le mot de passe saisi pour déchiffrer le portefeuille est incorrect.</translation>
    </message>
    <message>
        <source>Quorvane password was successfully changed.</source>
        <translation>Le mot de passe du portefeuille a été modifié avec succès.</translation>
    </message>
    <message>
        <source>Warning: The Caps Lock key is on!</source>
        <translation>Avertissement&#xa0;: la touche Verr. Maj est activée&#xa0;!</translation>
    </message>
    <message>
        <source>These older copies of the wallet in the data directory still hold its keys unencrypted: %1.</source>
        <translation>Ces anciennes copies du portefeuille dans le répertoire de données contiennent encore ses clés non chiffrées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The wallet file could not be written (%1), as when the disk is full. The password is not changed: the old one stays in force. Free disk space, then try again.</source>
        <translation>Le fichier du portefeuille n&apos;a pas pu être écrit (%1), comme lorsque le disque est plein. Le mot de passe n&apos;est pas changé : l&apos;ancien reste en vigueur. Libérez de l&apos;espace disque, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>BlockBrowser</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>QLabel { color: #266C3F; }
</source>
        <translation>QLabel { color: #266C3F; }
</translation>
    </message>
    <message>
        <source>Jump to Block</source>
        <translation>Aller au bloc</translation>
    </message>
    <message>
        <source>Block Height:</source>
        <translation>Hauteur du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Block Hash:</source>
        <translation>Hachage du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>0x0</source>
        <translation>0x0</translation>
    </message>
    <message>
        <source>Block Merkle:</source>
        <translation>Racine de Merkle du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Block nNonce:</source>
        <translation>nNonce du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Block nBits:</source>
        <translation>nBits du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Block Timestamp:</source>
        <translation>Horodatage du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Block Difficulty:</source>
        <translation>Difficulté du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>0.00</source>
        <translation>0.00</translation>
    </message>
    <message>
        <source>Block Hashrate:</source>
        <translation>Taux de hachage du bloc&#xa0;:</translation>
    </message>
    <message>
        <source>0000 KH/s</source>
        <translation>0000 KH/s</translation>
    </message>
    <message>
        <source>TX Information</source>
        <translation>Informations sur la transaction</translation>
    </message>
    <message>
        <source>Transaction ID:</source>
        <translation>ID de transaction&#xa0;:</translation>
    </message>
    <message>
        <source>000</source>
        <translation>000</translation>
    </message>
    <message>
        <source>Value out:</source>
        <translation>Valeur sortante&#xa0;:</translation>
    </message>
    <message>
        <source>Fees:</source>
        <translation>Frais&#xa0;:</translation>
    </message>
    <message>
        <source>For more detailed information,&lt;br /&gt;please visit &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Pour des informations plus détaillées,&lt;br /&gt;veuillez consulter &lt;a href=&quot;%1&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#000000;&quot;&gt;%2&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No such transaction</source>
        <translation>Transaction introuvable</translation>
    </message>
    <message>
        <source>Not a transaction ID</source>
        <translation>Ce n&apos;est pas un identifiant de transaction</translation>
    </message>
    <message>
        <source>Unknown: an input&apos;s transaction is not found</source>
        <translation>Inconnu&#xa0;: la transaction d&apos;une entrée est introuvable</translation>
    </message>
</context>
<context>
    <name>ClientModel</name>
    <message>
        <source>Network Alert</source>
        <translation>Alerte réseau</translation>
    </message>
</context>
<context>
    <name>CoinControlDialog</name>
    <message>
        <source>Coin Control</source>
        <translation>Contrôle des pièces</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Octets&#xa0;:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Montant&#xa0;:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Frais&#xa0;:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Sortie faible&#xa0;:</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Après frais&#xa0;:</translation>
    </message>
    <message>
        <source>Change:</source>
        <translation>Monnaie&#xa0;:</translation>
    </message>
    <message>
        <source>(un)select all</source>
        <translation>Tout (dé)sélectionner</translation>
    </message>
    <message>
        <source>Tree mode</source>
        <translation>Mode arborescence</translation>
    </message>
    <message>
        <source>List mode</source>
        <translation>Mode liste</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Confirmations</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmée</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copier le montant</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copier l&apos;ID de transaction</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copier la quantité</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copier les frais</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copier le montant après frais</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copier les octets</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copier la priorité</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copier la sortie faible</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copier la monnaie</translation>
    </message>
    <message>
        <source>highest</source>
        <translation>la plus haute</translation>
    </message>
    <message>
        <source>high</source>
        <translation>haute</translation>
    </message>
    <message>
        <source>medium-high</source>
        <translation>moyenne-haute</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>low-medium</source>
        <translation>basse-moyenne</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>lowest</source>
        <translation>la plus basse</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>This label turns red, if the transaction size is bigger than 10000 bytes.

 This means a fee of at least %1 per kb is required.

 Can vary +/- 1 Byte per input.</source>
        <translation>Cette étiquette devient rouge si la taille de la transaction dépasse 10000 octets.

 Cela signifie que des frais d&apos;au moins %1 par ko sont nécessaires.

 Peut varier de +/- 1 octet par entrée.</translation>
    </message>
    <message>
        <source>Transactions with higher priority get more likely into a block.

This label turns red, if the priority is smaller than &quot;medium&quot;.

 This means a fee of at least %1 per kb is required.</source>
        <translation>Les transactions de priorité plus élevée ont plus de chances d&apos;entrer dans un bloc.

Cette étiquette devient rouge si la priorité est inférieure à «&#xa0;moyenne&#xa0;».

 Cela signifie que des frais d&apos;au moins %1 par ko sont nécessaires.</translation>
    </message>
    <message>
        <source>This label turns red, if any recipient receives an amount smaller than %1.

 This means a fee of at least %2 is required. 

 Amounts below 0.546 times the minimum relay fee are shown as DUST.</source>
        <translation>Cette étiquette devient rouge si un destinataire reçoit un montant inférieur à %1.

 Cela signifie que des frais d&apos;au moins %2 sont nécessaires. 

 Les montants inférieurs à 0,546 fois les frais de relais minimaux sont affichés comme POUSSIÈRE.</translation>
    </message>
    <message>
        <source>This label turns red, if the change is smaller than %1.

 This means a fee of at least %2 is required.</source>
        <translation>Cette étiquette devient rouge si la monnaie est inférieure à %1.

 Cela signifie que des frais d&apos;au moins %2 sont nécessaires.</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(aucune étiquette)</translation>
    </message>
    <message>
        <source>(change)</source>
        <translation>(monnaie)</translation>
    </message>
    <message>
        <source>change from %1 (%2)</source>
        <translation>monnaie de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>EditAddressDialog</name>
    <message>
        <source>New receiving address</source>
        <translation>Nouvelle adresse de réception</translation>
    </message>
    <message>
        <source>New sending address</source>
        <translation>Nouvelle adresse d&apos;envoi</translation>
    </message>
    <message>
        <source>Edit receiving address</source>
        <translation>Modifier l&apos;adresse de réception</translation>
    </message>
    <message>
        <source>Edit sending address</source>
        <translation>Modifier l&apos;adresse d&apos;envoi</translation>
    </message>
    <message>
        <source>Edit Address</source>
        <translation>Modifier l&apos;adresse</translation>
    </message>
    <message>
        <source>&amp;Label</source>
        <translation>&amp;Étiquette</translation>
    </message>
    <message>
        <source>The label associated with this address book entry</source>
        <translation>L&apos;étiquette associée à cette entrée du carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Adresse</translation>
    </message>
    <message>
        <source>The address associated with this address book entry. This can only be modified for sending addresses.</source>
        <translation>L&apos;adresse associée à cette entrée du carnet d&apos;adresses. Elle ne peut être modifiée que pour les adresses d&apos;envoi.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is not a valid Quorvane address.</source>
        <translation>L&apos;adresse saisie «&#xa0;%1&#xa0;» n&apos;est pas une adresse Quorvane valide.</translation>
    </message>
    <message>
        <source>The entered address &quot;%1&quot; is already in the address book.</source>
        <translation>L&apos;adresse saisie «&#xa0;%1&#xa0;» figure déjà dans le carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Could not unlock wallet.</source>
        <translation>Impossible de déverrouiller le portefeuille.</translation>
    </message>
    <message>
        <source>New key generation failed.</source>
        <translation>Échec de la génération d&apos;une nouvelle clé.</translation>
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
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>command-line options</source>
        <translation>options de ligne de commande</translation>
    </message>
    <message>
        <source>UI options</source>
        <translation>Options de l&apos;interface</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>Quorvane-Qt</source>
        <translation>Quorvane-Qt</translation>
    </message>
    <message>
        <source>Set language, for example &quot;de_DE&quot; (default: system locale)</source>
        <translation>Définir la langue, par exemple «&#xa0;de_DE&#xa0;» (par défaut&#xa0;: langue du système)</translation>
    </message>
    <message>
        <source>Show splash screen on startup (default: 1)</source>
        <translation>Afficher l&apos;écran de démarrage au lancement (par défaut&#xa0;: 1)</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Principal</translation>
    </message>
    <message>
        <source>Optional transaction fee per kB that helps make sure your transactions are processed quickly. Most transactions are 1 kB. Fee 0.0001 recommended.</source>
        <translation>Frais de transaction facultatifs par ko, qui aident à faire traiter vos transactions rapidement. La plupart des transactions font 1 ko. Frais de 0,0001 recommandés.</translation>
    </message>
    <message>
        <source>Pay transaction &amp;fee</source>
        <translation>Payer des &amp;frais de transaction</translation>
    </message>
    <message>
        <source>Reserved amount does not participate in staking and is therefore spendable at any time.</source>
        <translation>Le montant réservé ne participe pas au staking et peut donc être dépensé à tout moment.</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Automatically start Quorvane after logging in to the system.</source>
        <translation>Démarrer Quorvane automatiquement après l&apos;ouverture de session.</translation>
    </message>
    <message>
        <source>&amp;Start Quorvane on system login</source>
        <translation>&amp;Démarrer Quorvane à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Detach block and address databases at shutdown. This means they can be moved to another data directory, but it slows down shutdown. The wallet is always detached.</source>
        <translation>Détacher les bases de données des blocs et des adresses à la fermeture. Elles peuvent ainsi être déplacées vers un autre répertoire de données, mais la fermeture est plus lente. Le portefeuille est toujours détaché.</translation>
    </message>
    <message>
        <source>&amp;Network</source>
        <translation>&amp;Réseau</translation>
    </message>
    <message>
        <source>Automatically open the Quorvane client port on the router. This only works when your router supports UPnP and it is enabled.</source>
        <translation>Ouvrir automatiquement le port du client Quorvane sur le routeur. Cela ne fonctionne que si votre routeur prend en charge UPnP et que celui-ci est activé.</translation>
    </message>
    <message>
        <source>Map port using &amp;UPnP</source>
        <translation>Rediriger le port avec &amp;UPnP</translation>
    </message>
    <message>
        <source>Connect to the Quorvane network through a SOCKS proxy (e.g. when connecting through Tor).</source>
        <translation>Se connecter au réseau Quorvane par un proxy SOCKS (par exemple pour une connexion par Tor).</translation>
    </message>
    <message>
        <source>Proxy &amp;IP:</source>
        <translation>&amp;IP du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>IP address of the proxy (e.g. 127.0.0.1)</source>
        <translation>Adresse IP du proxy (par exemple 127.0.0.1)</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>Por&amp;t :</translation>
    </message>
    <message>
        <source>Port of the proxy (e.g. 9050)</source>
        <translation>Port du proxy (par exemple 9050)</translation>
    </message>
    <message>
        <source>SOCKS &amp;Version:</source>
        <translation>&amp;Version SOCKS&#xa0;:</translation>
    </message>
    <message>
        <source>SOCKS version of the proxy (e.g. 5)</source>
        <translation>Version SOCKS du proxy (par exemple 5)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>Show only a tray icon after minimizing the window.</source>
        <translation>N&apos;afficher qu&apos;une icône dans la zone de notification après la réduction de la fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Minimize to the tray instead of the taskbar</source>
        <translation>&amp;Réduire dans la zone de notification au lieu de la barre des tâches</translation>
    </message>
    <message>
        <source>Minimize instead of exit the application when the window is closed. When this option is enabled, the application will be closed only after selecting Quit in the menu.</source>
        <translation>Réduire l&apos;application au lieu de la quitter lorsque la fenêtre est fermée. Si cette option est activée, l&apos;application ne sera fermée qu&apos;en choisissant Quitter dans le menu.</translation>
    </message>
    <message>
        <source>M&amp;inimize on close</source>
        <translation>Ré&amp;duire à la fermeture</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>User Interface &amp;language:</source>
        <translation>&amp;Langue de l&apos;interface&#xa0;:</translation>
    </message>
    <message>
        <source>The user interface language can be set here. This setting will take effect after restarting Quorvane.</source>
        <translation>La langue de l&apos;interface peut être définie ici. Ce réglage prendra effet après le redémarrage de Quorvane.</translation>
    </message>
    <message>
        <source>&amp;Unit to show amounts in:</source>
        <translation>&amp;Unité d&apos;affichage des montants&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the default subdivision unit to show in the interface and when sending coins.</source>
        <translation>Choisissez la subdivision par défaut affichée dans l&apos;interface et lors de l&apos;envoi de pièces.</translation>
    </message>
    <message>
        <source>Whether to show Quorvane addresses in the transaction list or not.</source>
        <translation>Afficher ou non les adresses Quorvane dans la liste des transactions.</translation>
    </message>
    <message>
        <source>Whether to show coin control features or not.</source>
        <translation>Afficher ou non les fonctions de contrôle des pièces.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>This setting will take effect after restarting Quorvane.</source>
        <translation>Ce réglage prendra effet après le redémarrage de Quorvane.</translation>
    </message>
    <message>
        <source>The supplied proxy address is invalid.</source>
        <translation>L&apos;adresse de proxy saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The supplied proxy port is invalid.</source>
        <translation>Le port de proxy saisi n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>English</source>
        <comment>the name of this translation&apos;s language, written in that language</comment>
        <translation>Français</translation>
    </message>
    <message>
        <source>De&amp;tach databases at shutdown</source>
        <translation>Dé&amp;tacher les bases de données à la fermeture</translation>
    </message>
    <message>
        <source>Connect &amp;through SOCKS proxy:</source>
        <translation>Se &amp;connecter par un proxy SOCKS&#xa0;:</translation>
    </message>
    <message>
        <source>Display addresses in &amp;transaction list</source>
        <translation>Afficher les adresses dans la liste des &amp;transactions</translation>
    </message>
    <message>
        <source>Display coin control &amp;features (experts only!)</source>
        <translation>Afficher les fonctions de &amp;contrôle des pièces (experts uniquement&#xa0;!)</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>out of sync</source>
        <translation>désynchronisé</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Quorvane Balance&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Votre solde Quorvane&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt; Your software automatically synchronizes with the Quorvane network,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Les informations affichées peuvent être obsolètes.&lt;br /&gt; Votre logiciel se synchronise automatiquement avec le réseau Quorvane,&lt;br /&gt; mais cette opération n&apos;est pas encore terminée. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Your current spendable Quorvane balance</source>
        <translation>Votre solde Quorvane disponible actuel</translation>
    </message>
    <message>
        <source>Total of Quorvane that are presently locked earning network rewards 
 and do not yet count toward your spendable balance</source>
        <translation>Total des Quorvane actuellement immobilisés pour gagner des récompenses du réseau 
 et qui ne comptent pas encore dans votre solde disponible</translation>
    </message>
    <message>
        <source>Mined balance that has not yet matured 
 and do not count towards your spendable balance</source>
        <translation>Solde miné qui n&apos;a pas encore atteint sa maturité 
 et ne compte pas dans votre solde disponible</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed 
 and do not yet count toward the spendable balance</source>
        <translation>Total des transactions qui doivent encore être confirmées 
 et qui ne comptent pas encore dans le solde disponible</translation>
    </message>
    <message>
        <source>Immature:</source>
        <translation>Immature&#xa0;:</translation>
    </message>
    <message>
        <source>Your current total Quorvane balance</source>
        <translation>Votre solde Quorvane total actuel</translation>
    </message>
    <message>
        <source>Spendable:</source>
        <translation>Disponible&#xa0;:</translation>
    </message>
    <message>
        <source>Stake:</source>
        <translation>Stake&#xa0;:</translation>
    </message>
    <message>
        <source>Unconfirmed:</source>
        <translation>Non confirmé&#xa0;:</translation>
    </message>
    <message>
        <source>Total of transactions that have yet to be confirmed  
 and do not yet count toward the spendable balance</source>
        <translation>Total des transactions qui doivent encore être confirmées  
 et qui ne comptent pas encore dans le solde disponible</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Your Recent Transactions&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vos transactions récentes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The displayed information may be out of date.&lt;br /&gt;Your software automatically synchronizes with the Quorvane network after a connection is established,&lt;br /&gt; but this process has not completed yet. Please be patient while it does.</source>
        <translation>Les informations affichées peuvent être obsolètes.&lt;br /&gt;Votre logiciel se synchronise automatiquement avec le réseau Quorvane une fois la connexion établie,&lt;br /&gt; mais cette opération n&apos;est pas encore terminée. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Quorvane not encrypted</source>
        <translation>Portefeuille non chiffré</translation>
    </message>
    <message>
        <source>Click &apos;Settings&apos; then &apos;Encrypt your Quorvane&apos; in the menu bar to encrypt.</source>
        <translation>Cliquez sur «&#xa0;Réglages&#xa0;» puis «&#xa0;Chiffrer le portefeuille&#xa0;» dans la barre de menus pour chiffrer.</translation>
    </message>
    <message>
        <source>Unlock your Quorvane</source>
        <translation>Déverrouiller votre portefeuille</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Automatic donation of network rewards will be possible, if enabled under &apos;Charity&apos;.</source>
        <translation>Une fois déverrouillé, les transactions envoyées sont signées automatiquement sans redemander votre mot de passe jusqu&apos;au verrouillage ou à la fermeture. &lt;br /&gt;Vous gagnerez des récompenses du réseau si vous avez un solde arrivé à maturité. &lt;br /&gt;Le don automatique des récompenses du réseau sera possible s&apos;il est activé sous «&#xa0;Œuvres&#xa0;».</translation>
    </message>
    <message>
        <source>Unlock and send transactions will automatically be signed without again prompting for your password until locked or closed. &lt;br /&gt;You will be mining to earn network rewards if you have any mature balance. &lt;br /&gt;Brevalune donations of network rewards will be possible, if enabled under &apos;Charity.&apos;</source>
        <translation>Une fois déverrouillé, les transactions envoyées sont signées automatiquement sans redemander votre mot de passe jusqu&apos;au verrouillage ou à la fermeture. &lt;br /&gt;Vous gagnerez des récompenses du réseau si vous avez un solde arrivé à maturité. &lt;br /&gt;Les dons Brevalune des récompenses du réseau seront possibles s&apos;ils sont activés sous «&#xa0;Œuvres&#xa0;».</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Verrouiller votre portefeuille</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them.</source>
        <translation>Une fois verrouillé, l&apos;envoi de transactions vous demandera votre mot de passe. &lt;br /&gt;Vous ne gagnerez pas de récompenses du réseau tant que le portefeuille est verrouillé et ne pourrez pas les donner automatiquement.</translation>
    </message>
    <message>
        <source>Lock and send transactions will prompt you for your passowrd. &lt;br /&gt;You will not earn network rewards while locked and can not automatically donate them with Brevalune.</source>
        <translation>Une fois verrouillé, l&apos;envoi de transactions vous demandera votre mot de passe. &lt;br /&gt;Vous ne gagnerez pas de récompenses du réseau tant que le portefeuille est verrouillé et ne pourrez pas les donner automatiquement avec Brevalune.</translation>
    </message>
    <message>
        <source>Please wait and allow more peers to connect</source>
        <translation>Veuillez patienter le temps que d&apos;autres pairs se connectent</translation>
    </message>
    <message>
        <source>Please wait and allow a stronger connection to the Quorvane network.</source>
        <translation>Veuillez patienter jusqu&apos;à une connexion plus solide au réseau Quorvane.</translation>
    </message>
    <message>
        <source>Please wait and allow full sync</source>
        <translation>Veuillez patienter jusqu&apos;à la synchronisation complète</translation>
    </message>
    <message>
        <source>Full network synchronization can take a long time. &lt;br /&gt;Please allow this software to run as often as possible and finish the process.</source>
        <translation>La synchronisation complète avec le réseau peut prendre longtemps. &lt;br /&gt;Laissez ce logiciel tourner aussi souvent que possible pour terminer l&apos;opération.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>not an https address: %1</source>
        <translation>pas une adresse https&#xa0;: %1</translation>
    </message>
    <message>
        <source>no reply within %1 seconds</source>
        <translation>aucune réponse en %1 secondes</translation>
    </message>
    <message>
        <source>reply larger than %1 bytes</source>
        <translation>réponse de plus de %1 octets</translation>
    </message>
</context>
<context>
    <name>RPCConsole</name>
    <message>
        <source>Quorvane - Debug window</source>
        <translation>Quorvane - Fenêtre de débogage</translation>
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
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Client version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Using OpenSSL version</source>
        <translation>Version d&apos;OpenSSL utilisée</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Date de compilation</translation>
    </message>
    <message>
        <source>Startup time</source>
        <translation>Heure de démarrage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Number of connections</source>
        <translation>Nombre de connexions</translation>
    </message>
    <message>
        <source>On testnet</source>
        <translation>Sur le réseau de test</translation>
    </message>
    <message>
        <source>Block chain</source>
        <translation>Chaîne de blocs</translation>
    </message>
    <message>
        <source>Current number of blocks</source>
        <translation>Nombre actuel de blocs</translation>
    </message>
    <message>
        <source>Estimated total blocks</source>
        <translation>Nombre total estimé de blocs</translation>
    </message>
    <message>
        <source>Last block time</source>
        <translation>Heure du dernier bloc</translation>
    </message>
    <message>
        <source>Debug log file</source>
        <translation>Fichier journal de débogage</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open the Quorvane debug log file from the current data directory. This can take a few seconds for large log files.</source>
        <translation>Ouvrir le fichier journal de débogage de Quorvane depuis le répertoire de données actuel. Cela peut prendre quelques secondes pour les fichiers journaux volumineux.</translation>
    </message>
    <message>
        <source>Command-line options</source>
        <translation>Options de ligne de commande</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Show the Quorvane-Qt help message to get a list with possible Quorvane command-line options.</source>
        <translation>Afficher l&apos;aide de Quorvane-Qt avec la liste des options de ligne de commande de Quorvane.</translation>
    </message>
    <message>
        <source> &amp;Information </source>
        <translation> &amp;Informations </translation>
    </message>
    <message>
        <source>Clear console</source>
        <translation>Effacer la console</translation>
    </message>
    <message>
        <source>&amp;Console</source>
        <translation>&amp;Console</translation>
    </message>
    <message>
        <source>Welcome to the Quorvane RPC console.</source>
        <translation>Bienvenue dans la console RPC de Quorvane.</translation>
    </message>
    <message>
        <source>Use up and down arrows to navigate history, and &lt;b&gt;Ctrl-L&lt;/b&gt; to clear screen.</source>
        <translation>Utilisez les flèches haut et bas pour parcourir l&apos;historique, et &lt;b&gt;Ctrl-L&lt;/b&gt; pour effacer l&apos;écran.</translation>
    </message>
    <message>
        <source>Type &lt;b&gt;help&lt;/b&gt; for an overview of available commands.</source>
        <translation>Tapez &lt;b&gt;help&lt;/b&gt; pour obtenir la liste des commandes disponibles.</translation>
    </message>
</context>
<context>
    <name>SendCoinsDialog</name>
    <message>
        <source>Send Coins</source>
        <translation>Envoyer des pièces</translation>
    </message>
    <message>
        <source>Coin Control Features</source>
        <translation>Fonctions de contrôle des pièces</translation>
    </message>
    <message>
        <source>Inputs...</source>
        <translation>Entrées...</translation>
    </message>
    <message>
        <source>automatically selected</source>
        <translation>sélectionnées automatiquement</translation>
    </message>
    <message>
        <source>Insufficient funds!</source>
        <translation>Fonds insuffisants&#xa0;!</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité&#xa0;:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Bytes:</source>
        <translation>Octets&#xa0;:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Montant&#xa0;:</translation>
    </message>
    <message>
        <source>0.00 QRV</source>
        <translation>0.00 QRV</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité&#xa0;:</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Frais&#xa0;:</translation>
    </message>
    <message>
        <source>Low Output:</source>
        <translation>Sortie faible&#xa0;:</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>After Fee:</source>
        <translation>Après frais&#xa0;:</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>custom change address</source>
        <translation>adresse de monnaie personnalisée</translation>
    </message>
    <message>
        <source>Send to multiple recipients at once</source>
        <translation>Envoyer à plusieurs destinataires à la fois</translation>
    </message>
    <message>
        <source>Add &amp;Recipient</source>
        <translation>Ajouter un &amp;destinataire</translation>
    </message>
    <message>
        <source>Remove all transaction fields</source>
        <translation>Supprimer tous les champs de transaction</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>Solde&#xa0;:</translation>
    </message>
    <message>
        <source>123.456 QRV</source>
        <translation>123.456 QRV</translation>
    </message>
    <message>
        <source>Confirm the send action</source>
        <translation>Confirmer l&apos;envoi</translation>
    </message>
    <message>
        <source>S&amp;end</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Saisissez une adresse Quorvane (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Copy quantity</source>
        <translation>Copier la quantité</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copier le montant</translation>
    </message>
    <message>
        <source>Copy fee</source>
        <translation>Copier les frais</translation>
    </message>
    <message>
        <source>Copy after fee</source>
        <translation>Copier le montant après frais</translation>
    </message>
    <message>
        <source>Copy bytes</source>
        <translation>Copier les octets</translation>
    </message>
    <message>
        <source>Copy priority</source>
        <translation>Copier la priorité</translation>
    </message>
    <message>
        <source>Copy low output</source>
        <translation>Copier la sortie faible</translation>
    </message>
    <message>
        <source>Copy change</source>
        <translation>Copier la monnaie</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; to %2 (%3)</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; à %2 (%3)</translation>
    </message>
    <message>
        <source>Are you sure you want to send %1?</source>
        <translation>Voulez-vous vraiment envoyer %1&#xa0;?</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>The change goes to %1, an address this wallet does not own.</source>
        <translation>La monnaie va à %1, une adresse que ce portefeuille ne possède pas.</translation>
    </message>
    <message>
        <source>Confirm Send Quorvane</source>
        <translation>Confirmer l&apos;envoi de Quorvane</translation>
    </message>
    <message>
        <source>Confirm custom change address</source>
        <translation>Confirmer l&apos;adresse de monnaie personnalisée</translation>
    </message>
    <message>
        <source>The change of this payment goes to %1, which is not an address of this wallet: whoever holds its key receives it. Send the change there?</source>
        <translation>La monnaie de ce paiement va à %1, qui n&apos;est pas une adresse de ce portefeuille&#xa0;: quiconque détient sa clé la reçoit. Envoyer la monnaie à cette adresse&#xa0;?</translation>
    </message>
    <message>
        <source>Send Quorvane</source>
        <translation>Envoyer des Quorvane</translation>
    </message>
    <message>
        <source>The amount to pay must be larger than 0.</source>
        <translation>Le montant à payer doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The recipient address is not valid, please recheck.</source>
        <translation>L&apos;adresse du destinataire n&apos;est pas valide, veuillez la vérifier.</translation>
    </message>
    <message>
        <source>The amount exceeds your balance.</source>
        <translation>Le montant dépasse votre solde.</translation>
    </message>
    <message>
        <source>The total exceeds your balance when the %1 transaction fee is included.</source>
        <translation>Le total dépasse votre solde lorsque les frais de transaction de %1 sont inclus.</translation>
    </message>
    <message>
        <source>Duplicate address found, can only send to each address once per send operation.</source>
        <translation>Adresse en double&#xa0;: vous ne pouvez envoyer qu&apos;une fois à chaque adresse par opération d&apos;envoi.</translation>
    </message>
    <message>
        <source>Error: Transaction creation failed.</source>
        <translation>Erreur&#xa0;: la création de la transaction a échoué.</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected. This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erreur&#xa0;: la transaction a été rejetée. Cela peut arriver si certaines pièces de votre portefeuille ont déjà été dépensées, par exemple si vous avez utilisé une copie de wallet.dat et que les pièces ont été dépensées dans la copie sans être marquées comme dépensées ici.</translation>
    </message>
    <message>
        <source>WARNING: Invalid Quorvane address</source>
        <translation>AVERTISSEMENT&#xa0;: adresse Quorvane non valide</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(aucune étiquette)</translation>
    </message>
    <message>
        <source>WARNING: unknown change address</source>
        <translation>AVERTISSEMENT&#xa0;: adresse de monnaie inconnue</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Erreur : le paiement nécessite trop d&apos;entrées ; envoyez un montant plus petit ou regroupez d&apos;abord vos pièces.</translation>
    </message>
</context>
<context>
    <name>SendCoinsEntry</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pay To:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Payer à&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Quorvane address to send the payment to  (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;adresse Quorvane à laquelle envoyer le paiement  (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose address from address book</source>
        <translation>Choisir une adresse dans le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Coller l&apos;adresse depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Remove this recipient</source>
        <translation>Supprimer ce destinataire</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Label:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Étiquette&#xa0;:&lt;/span&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a label for this address to add it to your address book</source>
        <translation>Saisissez une étiquette pour ajouter cette adresse à votre carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Montant&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Saisissez une adresse Quorvane (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
</context>
<context>
    <name>SignVerifyMessageDialog</name>
    <message>
        <source>Signatures - Sign / Verify a Message</source>
        <translation>Signatures - Signer / vérifier un message</translation>
    </message>
    <message>
        <source>&amp;Sign Message</source>
        <translation>&amp;Signer un message</translation>
    </message>
    <message>
        <source>You can sign messages with your addresses to prove you own them. Be careful not to sign anything vague, as phishing attacks may try to trick you into signing your identity over to them. Only sign fully-detailed statements you agree to.</source>
        <translation>Vous pouvez signer des messages avec vos adresses pour prouver que vous les possédez. Ne signez rien de vague&#xa0;: des attaques d&apos;hameçonnage peuvent tenter de vous faire signer la cession de votre identité. Ne signez que des déclarations entièrement détaillées avec lesquelles vous êtes d&apos;accord.</translation>
    </message>
    <message>
        <source>The address to sign the message with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;adresse avec laquelle signer le message (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Choisir une adresse dans le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Paste address from clipboard</source>
        <translation>Coller l&apos;adresse depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>Enter the message you want to sign here</source>
        <translation>Saisissez ici le message que vous voulez signer</translation>
    </message>
    <message>
        <source>Copy the current signature to the system clipboard</source>
        <translation>Copier la signature actuelle dans le presse-papiers</translation>
    </message>
    <message>
        <source>Sign the message to prove you own this Quorvane address</source>
        <translation>Signer le message pour prouver que vous possédez cette adresse Quorvane</translation>
    </message>
    <message>
        <source>Reset all sign message fields</source>
        <translation>Réinitialiser tous les champs de signature</translation>
    </message>
    <message>
        <source>&amp;Verify Message</source>
        <translation>&amp;Vérifier un message</translation>
    </message>
    <message>
        <source>Enter the signing Quorvane address, message (ensure you copy line breaks, spaces, tabs, etc. exactly) and signature below to verify the message. Be careful not to read more into the signature than what is in the signed message itself, to avoid being tricked by a man-in-the-middle attack.</source>
        <translation>Saisissez ci-dessous l&apos;adresse Quorvane de signature, le message (en copiant exactement les sauts de ligne, espaces, tabulations, etc.) et la signature pour vérifier le message. Veillez à ne pas lire dans la signature plus que ce que contient le message signé lui-même, pour éviter d&apos;être trompé par une attaque de l&apos;homme du milieu.</translation>
    </message>
    <message>
        <source>The account address the message was signed with (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>L&apos;adresse avec laquelle le message a été signé (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Verify the message to ensure it was signed with the specified Quorvane account address</source>
        <translation>Vérifier le message pour s&apos;assurer qu&apos;il a été signé avec l&apos;adresse Quorvane indiquée</translation>
    </message>
    <message>
        <source>Reset all verify message fields</source>
        <translation>Réinitialiser tous les champs de vérification</translation>
    </message>
    <message>
        <source>Enter a Quorvane address (e.g. EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</source>
        <translation>Saisissez une adresse Quorvane (par exemple EXmpLQrvAddr5sTnd1nWq9uKz3vR7pYcBd)</translation>
    </message>
    <message>
        <source>Click &quot;Sign Message&quot; to generate signature</source>
        <translation>Cliquez sur «&#xa0;Signer un message&#xa0;» pour générer une signature</translation>
    </message>
    <message>
        <source>Enter Quorvane signature</source>
        <translation>Saisissez la signature Quorvane</translation>
    </message>
    <message>
        <source>The entered address is invalid.</source>
        <translation>L&apos;adresse saisie n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The entered address does not refer to a key.</source>
        <translation>L&apos;adresse saisie ne correspond à aucune clé.</translation>
    </message>
    <message>
        <source>Please check the address and try again.</source>
        <translation>Veuillez vérifier l&apos;adresse et réessayer.</translation>
    </message>
    <message>
        <source>Wallet unlock was cancelled.</source>
        <translation>Le déverrouillage du portefeuille a été annulé.</translation>
    </message>
    <message>
        <source>Private key for the entered address is not available.</source>
        <translation>La clé privée de l&apos;adresse saisie n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>Message signing failed.</source>
        <translation>La signature du message a échoué.</translation>
    </message>
    <message>
        <source>Message signed.</source>
        <translation>Message signé.</translation>
    </message>
    <message>
        <source>The signature could not be decoded.</source>
        <translation>La signature n&apos;a pas pu être décodée.</translation>
    </message>
    <message>
        <source>Please check the signature and try again.</source>
        <translation>Veuillez vérifier la signature et réessayer.</translation>
    </message>
    <message>
        <source>The signature did not match the message digest.</source>
        <translation>La signature ne correspond pas à l&apos;empreinte du message.</translation>
    </message>
    <message>
        <source>Message verification failed.</source>
        <translation>La vérification du message a échoué.</translation>
    </message>
    <message>
        <source>Message verified.</source>
        <translation>Message vérifié.</translation>
    </message>
    <message>
        <source>Sign &amp;Message</source>
        <translation>Signer un &amp;message</translation>
    </message>
    <message>
        <source>&amp;Clear All</source>
        <translation>&amp;Tout effacer</translation>
    </message>
    <message>
        <source>Verify &amp;Message</source>
        <translation>Vérifier un &amp;message</translation>
    </message>
</context>
<context>
    <name>StakeForCharityDialog</name>
    <message>
        <source>Stake For Charity</source>
        <translation>Staker pour une œuvre caritative</translation>
    </message>
    <message>
        <source>Percentage of your network rewards (stake rewards) to send</source>
        <translation>Pourcentage de vos récompenses du réseau (récompenses de stake) à envoyer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Percentage to give:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span&gt;Pourcentage à donner&#xa0;:&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Minimum amount to send</source>
        <translation>Montant minimal à envoyer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Minimum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Montant minimal&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum amount to send</source>
        <translation>Montant maximal à envoyer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Maximum Amount:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Montant maximal&#xa0;:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enter whole numbers 1 - 100</source>
        <translation>Saisissez des nombres entiers de 1 à 100</translation>
    </message>
    <message>
        <source>Account address to send percentage of network rewards to</source>
        <translation>Adresse à laquelle envoyer un pourcentage des récompenses du réseau</translation>
    </message>
    <message>
        <source>                                    Charity Select:</source>
        <translation>                                    Choix de l&apos;œuvre&#xa0;:</translation>
    </message>
    <message>
        <source>Select an Quorvane Orvalith™ or select &apos;Manual Address Entry&apos; to enter any Quorvane address.</source>
        <translation>Choisissez un Quorvane Orvalith™ ou «&#xa0;Adresse manuelle&#xa0;» pour saisir n&apos;importe quelle adresse Quorvane.</translation>
    </message>
    <message>
        <source>Manual Address Entry</source>
        <translation>Adresse manuelle</translation>
    </message>
    <message>
        <source>Quorvane Foundation</source>
        <translation>Quorvane Foundation</translation>
    </message>
    <message>
        <source>Click to download the current Quorvane Orvaliths™ </source>
        <translation>Cliquez pour télécharger les Quorvane Orvaliths™ actuels </translation>
    </message>
    <message>
        <source>Refresh Charities</source>
        <translation>Actualiser les associations</translation>
    </message>
    <message>
        <source>                                    Charity Address:</source>
        <translation>                                    Adresse de l&apos;œuvre&#xa0;:</translation>
    </message>
    <message>
        <source>Quorvane address to send percentage of network rewards to after maturity.</source>
        <translation>Adresse Quorvane à laquelle envoyer un pourcentage des récompenses du réseau après maturité.</translation>
    </message>
    <message>
        <source>Enter account address to send to</source>
        <translation>Saisissez l&apos;adresse de destination</translation>
    </message>
    <message>
        <source>Choose an address from the address book</source>
        <translation>Choisir une adresse dans le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Copy the current Quorvane address to the system clipboard</source>
        <translation>Copier l&apos;adresse Quorvane actuelle dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>The amount left over returned to you (expert only, safe to ignore)</source>
        <translation>Le montant restant qui vous est rendu (experts uniquement, peut être ignoré)</translation>
    </message>
    <message>
        <source>                                    Change Address:</source>
        <translation>                                    Adresse de monnaie&#xa0;:</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Save any changes and enable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Enregistrer les modifications et activer Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Disable Quorvane Brevalune™ &lt;/span&gt;</source>
        <translation>&lt;span style=&quot;color:#ffffff; background-color: #000000; white-space:nowrap;&quot;&gt;Désactiver Quorvane Brevalune™ &lt;/span&gt;</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Quorvane Brevalune™ allows you to automatically send up to 100% of your network rewards to another Quorvane address after it matures. Note that you pay the transaction fee (min .0001 QRV) in addition to the percentage. </source>
        <translation>Quorvane Brevalune™ vous permet d&apos;envoyer automatiquement jusqu&apos;à 100&#xa0;% de vos récompenses du réseau vers une autre adresse Quorvane une fois qu&apos;elles ont atteint leur maturité. Notez que vous payez les frais de transaction (min. 0,0001 QRV) en plus du pourcentage. </translation>
    </message>
    <message>
        <source>Learn more at </source>
        <translation>En savoir plus sur </translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>Enter Quorvane Address</source>
        <translation>Saisissez une adresse Quorvane</translation>
    </message>
    <message>
        <source>(optional)</source>
        <translation>(facultatif)</translation>
    </message>
    <message>
        <source>Thank you for giving to The Quorvane Foundation 

</source>
        <translation>Merci pour votre don à la Quorvane Foundation 

</translation>
    </message>
    <message>
        <source>You are sending to manually entered address: </source>
        <translation>Vous envoyez à une adresse saisie manuellement&#xa0;: </translation>
    </message>
    <message>
        <source>The entered address:&lt;br /&gt; </source>
        <translation>L&apos;adresse saisie&#xa0;:&lt;br /&gt; </translation>
    </message>
    <message>
        <source> is invalid. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> n&apos;est pas valide. &lt;br /&gt;Veuillez vérifier l&apos;adresse et réessayer &lt;br /&gt;ou choisissez-en une dans la liste déroulante.</translation>
    </message>
    <message>
        <source>The entered address: &lt;br /&gt; </source>
        <translation>L&apos;adresse saisie&#xa0;: &lt;br /&gt; </translation>
    </message>
    <message>
        <source> &lt;br /&gt;is your own. &lt;br /&gt;Please check the address and try again &lt;br /&gt;or select from the drop-down menu.</source>
        <translation> &lt;br /&gt;est la vôtre. &lt;br /&gt;Veuillez vérifier l&apos;adresse et réessayer &lt;br /&gt;ou choisissez-en une dans la liste déroulante.</translation>
    </message>
    <message>
        <source>Please enter whole numbers, 1 through 100, for percentage</source>
        <translation>Veuillez saisir des nombres entiers, de 1 à 100, pour le pourcentage</translation>
    </message>
    <message>
        <source>Min Amount is too low, please re-enter.</source>
        <translation>Le montant minimal est trop bas, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Max Amount is too high, please re-enter.</source>
        <translation>Le montant maximal est trop élevé, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Min Amount is not a number, please re-enter.</source>
        <translation>Le montant minimal n&apos;est pas un nombre, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Min Amount is too high, please re-enter.</source>
        <translation>Le montant minimal est trop élevé, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Max Amount is not a number, please re-enter.</source>
        <translation>Le montant maximal n&apos;est pas un nombre, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Max Amount is too low, please re-enter.</source>
        <translation>Le montant maximal est trop bas, veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>Min Amount more than Max Amount, please re-enter.</source>
        <translation>Le montant minimal dépasse le montant maximal, veuillez les saisir à nouveau.</translation>
    </message>
    <message>
        <source>Confirm stake for charity</source>
        <translation>Confirmer le staking pour une œuvre caritative</translation>
    </message>
    <message>
        <source>Send %1% of every stake reward to this address?

%2</source>
        <translation>Envoyer %1&#xa0;% de chaque récompense de stake à cette adresse&#xa0;?

%2</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The settings could not be saved in the wallet file.</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans le fichier du portefeuille.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off and saved off.</source>
        <translation>Quorvane Brevalune est maintenant désactivé, et enregistré comme tel.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune is now off, but the wallet file could not be written.</source>
        <translation>Quorvane Brevalune est maintenant désactivé, mais le fichier du portefeuille n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Data refreshed from </source>
        <translation>Données actualisées depuis </translation>
    </message>
    <message>
        <source>&lt;br /&gt;Select a cause you find charitable&lt;br /&gt;and click the &apos;Enable&apos; button to apply changes.</source>
        <translation>&lt;br /&gt;Choisissez une cause qui vous tient à cœur&lt;br /&gt;et cliquez sur «&#xa0;Activer&#xa0;» pour appliquer les modifications.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Click the &apos;Enable&apos; button above to save &lt;br /&gt;and start Quorvane Brevalune.</source>
        <translation>&lt;br /&gt;Cliquez sur le bouton «&#xa0;Activer&#xa0;» ci-dessus pour enregistrer &lt;br /&gt;et démarrer Quorvane Brevalune.</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Your donation will be used by the %1 &lt;br /&gt;under the guidance of the board and community.</source>
        <translation>Votre don sera utilisé par la %1 &lt;br /&gt;sous la direction du conseil et de la communauté.</translation>
    </message>
    <message>
        <source>You can donate to any Quorvane address you wish.</source>
        <translation>Vous pouvez donner à n&apos;importe quelle adresse Quorvane.</translation>
    </message>
    <message>
        <source>Thank you for donating to the %1</source>
        <translation>Merci pour votre don à la %1</translation>
    </message>
    <message>
        <source>You must unlock your Quorvane software &lt;br /&gt;for Quorvane Brevalune to proceed to: </source>
        <translation>Vous devez déverrouiller votre logiciel Quorvane &lt;br /&gt;pour que Quorvane Brevalune puisse continuer vers&#xa0;: </translation>
    </message>
    <message>
        <source>Please enter the Quorvane address &lt;br /&gt;or select from the drop-down &lt;br /&gt;and then click &apos;Enable&apos;</source>
        <translation>Veuillez saisir l&apos;adresse Quorvane &lt;br /&gt;ou la choisir dans la liste déroulante &lt;br /&gt;puis cliquez sur «&#xa0;Activer&#xa0;»</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for sending (not staking only) &lt;br /&gt; for Quorvane Brevalune to proceed.</source>
        <translation>Veuillez déverrouiller votre logiciel Quorvane pour l&apos;envoi (pas seulement pour le staking) &lt;br /&gt; pour que Quorvane Brevalune puisse continuer.</translation>
    </message>
    <message>
        <source>Please unlock your Quorvane software for spending, not staking only, &lt;br /&gt;for Quorvane Brevalune to proceed.</source>
        <translation>Veuillez déverrouiller votre logiciel Quorvane pour les dépenses, pas seulement pour le staking, &lt;br /&gt;pour que Quorvane Brevalune puisse continuer.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot; &lt;br /&gt;is invalid. &lt;br /&gt;Please check the address and try again.</source>
        <translation>L&apos;adresse de monnaie saisie&#xa0;:&lt;br /&gt;«&#xa0;%1&#xa0;» &lt;br /&gt;n&apos;est pas valide. &lt;br /&gt;Veuillez vérifier l&apos;adresse et réessayer.</translation>
    </message>
    <message>
        <source>The entered change address:&lt;br /&gt;&quot;%1&quot;&lt;br /&gt;is not your own. &lt;br /&gt;Please check the address and try again.</source>
        <translation>L&apos;adresse de monnaie saisie&#xa0;:&lt;br /&gt;«&#xa0;%1&#xa0;»&lt;br /&gt;n&apos;est pas la vôtre. &lt;br /&gt;Veuillez vérifier l&apos;adresse et réessayer.</translation>
    </message>
    <message>
        <source>Quorvane Brevalune enabled to:&lt;br /&gt; %1 at a rate of %2%</source>
        <translation>Quorvane Brevalune activé vers&#xa0;:&lt;br /&gt; %1 à un taux de %2&#xa0;%</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
</context>
<context>
    <name>StatisticsPage</name>
    <message>
        <source>Digging</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Quorvane Network Statistics&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:900; color: #000000;&quot;&gt;Statistiques du réseau Quorvane&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Block Height&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Hauteur du bloc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00000</source>
        <translation>00000</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Block Reward&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Récompense de bloc PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(terminée)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoW Difficulty&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(ended)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Difficulté PoW&lt;/span&gt; &lt;span style=&quot; font-size:8pt;&quot;&gt;(terminée)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.0002</source>
        <translation>0.0002</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;PoS Difficulty&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Difficulté PoS&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Net Hashrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Taux de hachage du réseau&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0 MH/s</source>
        <translation>0 MH/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Last Block Time&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Heure du dernier bloc&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connections&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Connexions&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current QRV Supply&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Masse monétaire QRV actuelle&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>250</source>
        <translation>250</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Your Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Votre poids de stake&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Network Stake Weight&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Poids de stake du réseau&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Current Mining Phase&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:11pt;&quot;&gt;Phase de minage actuelle&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>POW</source>
        <translation>POW</translation>
    </message>
    <message>
        <source>Update Statistics</source>
        <translation>Actualiser les statistiques</translation>
    </message>
    <message>
        <source>Proof of Work / Proof of Stake</source>
        <translation>Preuve de travail / preuve d&apos;enjeu</translation>
    </message>
    <message>
        <source>Proof of Stake</source>
        <translation>Preuve d&apos;enjeu</translation>
    </message>
    <message>
        <source>Update Statistics %1</source>
        <translation>Actualiser les statistiques %1</translation>
    </message>
</context>
<context>
    <name>TovrikGUI</name>
    <message>
        <source>A fatal error occurred. Quorvane can no longer continue safely and will quit.</source>
        <translation>Une erreur fatale s&apos;est produite. Quorvane ne peut plus continuer en toute sécurité et va se fermer.</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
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
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Synchronizing with the Quorvane network...</source>
        <translation>Synchronisation avec le réseau Quorvane...</translation>
    </message>
    <message numerus="yes">
        <source>~%n block(s) remaining</source>
        <translation>
            <numerusform>~%n bloc restant</numerusform>
            <numerusform>~%n blocs restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %1 of %n blocks of Quorvane history (%2% done).</source>
        <translation>
            <numerusform>Téléchargement de l&apos;historique Quorvane&#xa0;: %1 sur %n bloc (%2&#xa0;% effectués).</numerusform>
            <numerusform>Téléchargement de l&apos;historique Quorvane&#xa0;: %1 sur %n blocs (%2&#xa0;% effectués).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloaded %n blocks of transaction history.</source>
        <translation>
            <numerusform>%n bloc de l&apos;historique des transactions téléchargé.</numerusform>
            <numerusform>%n blocs de l&apos;historique des transactions téléchargés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Catching up...</source>
        <translation>Rattrapage en cours...</translation>
    </message>
    <message>
        <source>Last received block was generated %1.</source>
        <translation>Le dernier bloc reçu a été généré %1.</translation>
    </message>
    <message>
        <source>You are not currently donating your network rewards to a charity</source>
        <translation>Vous ne donnez actuellement pas vos récompenses du réseau à une œuvre caritative</translation>
    </message>
    <message>
        <source>Earning network rewards&lt;br&gt;Your weight is %1&lt;br&gt;Network weight is %2&lt;br&gt;Estimated time to earn your next network reward is %3</source>
        <translation>Récompenses du réseau en cours d&apos;obtention&lt;br&gt;Votre poids est de %1&lt;br&gt;Le poids du réseau est de %2&lt;br&gt;Temps estimé avant votre prochaine récompense du réseau&#xa0;: %3</translation>
    </message>
    <message>
        <source>Thank you for donating your network rewards to charity</source>
        <translation>Merci de donner vos récompenses du réseau à une œuvre caritative</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is locked</source>
        <translation>Pas de récompenses du réseau&#xa0;: le logiciel est verrouillé</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is offline</source>
        <translation>Pas de récompenses du réseau&#xa0;: le logiciel est hors ligne</translation>
    </message>
    <message>
        <source>Not earning network rewards because software is syncing</source>
        <translation>Pas de récompenses du réseau&#xa0;: le logiciel est en cours de synchronisation</translation>
    </message>
    <message>
        <source>Not earning network rewards</source>
        <translation>Pas de récompenses du réseau</translation>
    </message>
    <message>
        <source>Not earning network rewards because you don&apos;t have mature Quorvane</source>
        <translation>Pas de récompenses du réseau&#xa0;: vous n&apos;avez pas de Quorvane arrivés à maturité</translation>
    </message>
    <message>
        <source>&lt;b&gt;Not encrypted&lt;/b&gt;</source>
        <translation>&lt;b&gt;Non chiffré&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;locked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiffré&lt;/b&gt; et actuellement &lt;b&gt;verrouillé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Encrypted&lt;/b&gt; and currently &lt;b&gt;unlocked&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiffré&lt;/b&gt; et actuellement &lt;b&gt;déverrouillé&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Quorvane® Core - Wallet v1.9.5</source>
        <translation>Quorvane® Core - Wallet v1.9.5</translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation>&amp;Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Show general overview of your Quorvane balance</source>
        <translation>Afficher une vue d&apos;ensemble de votre solde Quorvane</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Send to an Quorvane address</source>
        <translation>Envoyer à une adresse Quorvane</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Recevoir</translation>
    </message>
    <message>
        <source>Show your list of Quorvane addresses for receiving Quorvane</source>
        <translation>Afficher la liste de vos adresses Quorvane de réception</translation>
    </message>
    <message>
        <source>&amp;Charity</source>
        <translation>&amp;Charité</translation>
    </message>
    <message>
        <source>Stake your Quorvane for an Quorvane Orvalith™ or address of your choice</source>
        <translation>Staker vos Quorvane pour un Quorvane Orvalith™ ou l&apos;adresse de votre choix</translation>
    </message>
    <message>
        <source>&amp;Transactions</source>
        <translation>&amp;Transactions</translation>
    </message>
    <message>
        <source>Browse your Quorvane transaction history</source>
        <translation>Parcourir l&apos;historique de vos transactions Quorvane</translation>
    </message>
    <message>
        <source>&amp;Addresses</source>
        <translation>&amp;Adresses</translation>
    </message>
    <message>
        <source>Edit the list of your stored Quorvane addresses and labels</source>
        <translation>Modifier la liste de vos adresses Quorvane et de leurs étiquettes</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>E&amp;xplorateur</translation>
    </message>
    <message>
        <source>Explore your copy of the Quorvane blockchain</source>
        <translation>Explorer votre copie de la chaîne de blocs Quorvane</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>View Quorvane network statistics</source>
        <translation>Afficher les statistiques du réseau Quorvane</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>À &amp;propos de Quorvane</translation>
    </message>
    <message>
        <source>Show information about Quorvane</source>
        <translation>Afficher des informations sur Quorvane</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Show information about Qt</source>
        <translation>Afficher des informations sur Qt</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Modify configuration options for your Quorvane</source>
        <translation>Modifier les options de configuration de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Show / Hide</source>
        <translation>&amp;Afficher / Masquer</translation>
    </message>
    <message>
        <source>&amp;Encrypt your Quorvane...</source>
        <translation>&amp;Chiffrer le portefeuille...</translation>
    </message>
    <message>
        <source>Encrypt your Quorvane</source>
        <translation>Chiffrer votre portefeuille</translation>
    </message>
    <message>
        <source>&amp;Backup your Quorvane...</source>
        <translation>&amp;Sauvegarder le portefeuille...</translation>
    </message>
    <message>
        <source>Backup your Quorvane to another location</source>
        <translation>Sauvegarder votre portefeuille à un autre emplacement</translation>
    </message>
    <message>
        <source>&amp;Change password...</source>
        <translation>Changer le &amp;mot de passe...</translation>
    </message>
    <message>
        <source>Change the password used for your Quorvane encryption</source>
        <translation>Changer le mot de passe utilisé pour chiffrer votre portefeuille</translation>
    </message>
    <message>
        <source>&amp;Unlock your Quorvane...</source>
        <translation>&amp;Déverrouiller le portefeuille...</translation>
    </message>
    <message>
        <source>Prompt for password to unlock your Quorvane</source>
        <translation>Demander le mot de passe pour déverrouiller votre portefeuille</translation>
    </message>
    <message>
        <source>&amp;Lock your Quorvane.</source>
        <translation>&amp;Verrouiller le portefeuille.</translation>
    </message>
    <message>
        <source>Lock your Quorvane</source>
        <translation>Verrouiller votre portefeuille</translation>
    </message>
    <message>
        <source>Sign &amp;message...</source>
        <translation>Signer un &amp;message...</translation>
    </message>
    <message>
        <source>&amp;Verify message...</source>
        <translation>&amp;Vérifier un message...</translation>
    </message>
    <message>
        <source>Export the data in the current tab to a file</source>
        <translation>Exporter les données de l&apos;onglet actuel vers un fichier</translation>
    </message>
    <message>
        <source>&amp;Debug window</source>
        <translation>Fenêtre de &amp;débogage</translation>
    </message>
    <message>
        <source>Open debugging and diagnostic console</source>
        <translation>Ouvrir la console de débogage et de diagnostic</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tabs toolbar</source>
        <translation>Barre d&apos;onglets</translation>
    </message>
    <message>
        <source>[testnet]</source>
        <translation>[réseau de test]</translation>
    </message>
    <message numerus="yes">
        <source>%n active connection(s) to the Quorvane network</source>
        <translation>
            <numerusform>%n connexion active au réseau Quorvane</numerusform>
            <numerusform>%n connexions actives au réseau Quorvane</numerusform>
        </translation>
    </message>
    <message>
        <source>This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the nodes that process your transaction and helps to support the Quorvane network.  Do you want to pay the fee?</source>
        <translation>Cette transaction dépasse la taille limite.  Vous pouvez quand même l&apos;envoyer moyennant des frais de %1, versés aux nœuds qui traitent votre transaction et qui aident à soutenir le réseau Quorvane.  Voulez-vous payer ces frais&#xa0;?</translation>
    </message>
    <message>
        <source>Confirm transaction fee</source>
        <translation>Confirmer les frais de transaction</translation>
    </message>
    <message>
        <source>Sent transaction</source>
        <translation>Transaction envoyée</translation>
    </message>
    <message>
        <source>Incoming transaction</source>
        <translation>Transaction entrante</translation>
    </message>
    <message>
        <source>Date: %1
Amount: %2
Type: %3
Address: %4
</source>
        <translation>Date&#xa0;: %1
Montant&#xa0;: %2
Type&#xa0;: %3
Adresse&#xa0;: %4
</translation>
    </message>
    <message>
        <source>URI handling</source>
        <translation>Gestion des URI</translation>
    </message>
    <message>
        <source>URI can not be parsed! This can be caused by an invalid Quorvane address or malformed URI parameters.</source>
        <translation>L&apos;URI ne peut pas être analysée&#xa0;! Cela peut être dû à une adresse Quorvane non valide ou à des paramètres d&apos;URI mal formés.</translation>
    </message>
    <message>
        <source>Backup Quorvane</source>
        <translation>Sauvegarder Quorvane</translation>
    </message>
    <message>
        <source>Wallet Data (*.dat)</source>
        <translation>Données du portefeuille (*.dat)</translation>
    </message>
    <message>
        <source>Backup Failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>There was an error trying to save the Quorvane data to the new location.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des données Quorvane au nouvel emplacement.</translation>
    </message>
    <message>
        <source>Runaway exception</source>
        <translation>Exception non gérée</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
</context>
<context>
    <name>TovrikUnits</name>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Whole Quorvane unit &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unité Quorvane entière &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Milli-Quorvane unit (1 / 1,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unité milli-Quorvane (1 / 1 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;&lt;nobr&gt;Micro-Quorvane unit (1 / 1,000,000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</source>
        <translation>&lt;qt&gt;&lt;nobr&gt;Unité micro-Quorvane (1 / 1 000 000) &lt;/ nobr&gt;&lt;br /&gt;&lt;qt/&gt;</translation>
    </message>
</context>
<context>
    <name>TransactionDesc</name>
    <message>
        <source>Debit</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Generated</source>
        <translation>Généré</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>own address</source>
        <translation>adresse personnelle</translation>
    </message>
    <message>
        <source>label</source>
        <translation>étiquette</translation>
    </message>
    <message numerus="yes">
        <source>matures in %n more block(s)</source>
        <translation>
            <numerusform>arrive à maturité dans %n bloc</numerusform>
            <numerusform>arrive à maturité dans %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>not accepted</source>
        <translation>non accepté</translation>
    </message>
    <message>
        <source>Transaction fee</source>
        <translation>Frais de transaction</translation>
    </message>
    <message>
        <source>Debug information</source>
        <translation>Informations de débogage</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaction</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>true</source>
        <translation>vrai</translation>
    </message>
    <message>
        <source>false</source>
        <translation>faux</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n block(s)</source>
        <translation>
            <numerusform>Ouverte pendant %n bloc</numerusform>
            <numerusform>Ouverte pendant %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Ouverte jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>conflicted</source>
        <translation>en conflit</translation>
    </message>
    <message>
        <source>%1/offline</source>
        <translation>%1/hors ligne</translation>
    </message>
    <message>
        <source>%1/unconfirmed</source>
        <translation>%1/non confirmée</translation>
    </message>
    <message numerus="yes">
        <source>%n confirmations</source>
        <translation>
            <numerusform>%n confirmation</numerusform>
            <numerusform>%n confirmations</numerusform>
        </translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>, has not been successfully broadcast yet</source>
        <translation>, n&apos;a pas encore été diffusée avec succès</translation>
    </message>
    <message numerus="yes">
        <source>, broadcast through %n node(s)</source>
        <translation>
            <numerusform>, diffusée par %n nœud</numerusform>
            <numerusform>, diffusée par %n nœuds</numerusform>
        </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Net amount</source>
        <translation>Montant net</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>ID de transaction</translation>
    </message>
    <message>
        <source>Generated coins must mature 60 blocks before they can be spent. When you generated this block, it was broadcast to the network to be added to the block chain. If it fails to get into the chain, its state will change to &quot;not accepted&quot; and it won&apos;t be spendable. This may occasionally happen if another node generates a block within a few seconds of yours.</source>
        <translation>Les pièces générées doivent attendre 60 blocs avant de pouvoir être dépensées. Lorsque vous avez généré ce bloc, il a été diffusé sur le réseau pour être ajouté à la chaîne de blocs. S&apos;il n&apos;entre pas dans la chaîne, son état passera à «&#xa0;non accepté&#xa0;» et il ne pourra pas être dépensé. Cela peut arriver de temps en temps si un autre nœud génère un bloc quelques secondes après le vôtre.</translation>
    </message>
</context>
<context>
    <name>TransactionDescDialog</name>
    <message>
        <source>Transaction Details</source>
        <translation>Détails de la transaction</translation>
    </message>
    <message>
        <source>This shows a detailed description of the transaction</source>
        <translation>Ce volet affiche une description détaillée de la transaction</translation>
    </message>
</context>
<context>
    <name>TransactionTableModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message numerus="yes">
        <source>Confirmed (%n confirmations)</source>
        <translation>
            <numerusform>Confirmée (%n confirmation)</numerusform>
            <numerusform>Confirmée (%n confirmations)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open until %1</source>
        <translation>Ouverte jusqu&apos;au %1</translation>
    </message>
    <message numerus="yes">
        <source>Open for %n more block(s)</source>
        <translation>
            <numerusform>Ouverte pendant encore %n bloc</numerusform>
            <numerusform>Ouverte pendant encore %n blocs</numerusform>
        </translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Unconfirmed</source>
        <translation>Non confirmée</translation>
    </message>
    <message>
        <source>Confirming (%1 of %2 recommended confirmations)</source>
        <translation>En cours de confirmation (%1 sur %2 confirmations recommandées)</translation>
    </message>
    <message>
        <source>Conflicted</source>
        <translation>En conflit</translation>
    </message>
    <message numerus="yes">
        <source>Immature (%n confirmations, will be available after %1)</source>
        <translation>
            <numerusform>Immature (%n confirmation, disponible après %1)</numerusform>
            <numerusform>Immature (%n confirmations, disponible après %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>This block was not received by any other nodes and will probably not be accepted!</source>
        <translation>Ce bloc n&apos;a été reçu par aucun autre nœud et ne sera probablement pas accepté&#xa0;!</translation>
    </message>
    <message>
        <source>Generated but not accepted</source>
        <translation>Généré mais non accepté</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Miné</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Envoyé à</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Reçu avec</translation>
    </message>
    <message>
        <source>Received from</source>
        <translation>Reçu de</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Paiement à vous-même</translation>
    </message>
    <message>
        <source>(n/a)</source>
        <translation>(n/d)</translation>
    </message>
    <message>
        <source>Transaction status. Hover over this field to show number of confirmations.</source>
        <translation>État de la transaction. Survolez ce champ pour afficher le nombre de confirmations.</translation>
    </message>
    <message>
        <source>Date and time that the transaction was received.</source>
        <translation>Date et heure de réception de la transaction.</translation>
    </message>
    <message>
        <source>Type of transaction.</source>
        <translation>Type de transaction.</translation>
    </message>
    <message>
        <source>Destination address of transaction.</source>
        <translation>Adresse de destination de la transaction.</translation>
    </message>
    <message>
        <source>Amount removed from or added to balance.</source>
        <translation>Montant retiré du solde ou ajouté à celui-ci.</translation>
    </message>
</context>
<context>
    <name>TransactionView</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Range...</source>
        <translation>Période...</translation>
    </message>
    <message>
        <source>Received with</source>
        <translation>Reçu avec</translation>
    </message>
    <message>
        <source>Sent to</source>
        <translation>Envoyé à</translation>
    </message>
    <message>
        <source>To yourself</source>
        <translation>À vous-même</translation>
    </message>
    <message>
        <source>Mined</source>
        <translation>Miné</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Enter address or label to search</source>
        <translation>Saisissez une adresse ou une étiquette à rechercher</translation>
    </message>
    <message>
        <source>Min amount</source>
        <translation>Montant min.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Copy label</source>
        <translation>Copier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Copy amount</source>
        <translation>Copier le montant</translation>
    </message>
    <message>
        <source>Copy transaction ID</source>
        <translation>Copier l&apos;ID de transaction</translation>
    </message>
    <message>
        <source>Edit label</source>
        <translation>Modifier l&apos;étiquette</translation>
    </message>
    <message>
        <source>Show transaction details</source>
        <translation>Afficher les détails de la transaction</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Période&#xa0;:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Payment to yourself</source>
        <translation>Paiement à vous-même</translation>
    </message>
    <message>
        <source>Export Transaction Data</source>
        <translation>Exporter les données des transactions</translation>
    </message>
    <message>
        <source>Comma separated file (*.csv)</source>
        <translation>Fichier séparé par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Error exporting</source>
        <translation>Erreur lors de l&apos;exportation</translation>
    </message>
    <message>
        <source>Could not write to file %1.</source>
        <translation>Impossible d&apos;écrire dans le fichier %1.</translation>
    </message>
</context>
<context>
    <name>WalletModel</name>
    <message>
        <source>Sending...</source>
        <translation>Envoi en cours...</translation>
    </message>
</context>
<context>
    <name>tovrik-core</name>
    <message>
        <source>Warning: Disk space is low!</source>
        <translation>Avertissement&#xa0;: l&apos;espace disque est faible&#xa0;!</translation>
    </message>
    <message>
        <source>Warning: The wallet database could not be written (%s). Free disk space, then restart: the database logs keep what was written before.</source>
        <translation>Avertissement&#xa0;: la base de données du portefeuille n&apos;a pas pu être écrite (%s). Libérez de l&apos;espace disque, puis redémarrez&#xa0;: les journaux de la base de données conservent ce qui a été écrit auparavant.</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Invalid amount for -paytxfee=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Montant non valide pour -paytxfee=&lt;amount&gt;&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Warning: -paytxfee is set very high! This is the transaction fee you will pay if you send a transaction.</source>
        <translation>Avertissement&#xa0;: -paytxfee est réglé très haut&#xa0;! Ce sont les frais de transaction que vous paierez si vous envoyez une transaction.</translation>
    </message>
    <message>
        <source>Invalid amount for -mininput=&lt;amount&gt;: &apos;%s&apos;</source>
        <translation>Montant non valide pour -mininput=&lt;amount&gt;&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid value for %s: &apos;%s&apos; (a whole number from %lld to %lld)</source>
        <translation>Valeur non valide pour %s&#xa0;: «&#xa0;%s&#xa0;» (un nombre entier de %lld à %lld)</translation>
    </message>
    <message>
        <source>Wallet %s resides outside data directory %s.</source>
        <translation>Le portefeuille %s se trouve hors du répertoire de données %s.</translation>
    </message>
    <message>
        <source>Cannot write the lock file %s: %s</source>
        <translation>Impossible d&apos;écrire le fichier de verrou %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %s: %s</source>
        <translation>Impossible de verrouiller le fichier de verrou %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on data directory %s.  Quorvane is probably already running.</source>
        <translation>Impossible d&apos;obtenir un verrou sur le répertoire de données %s.  Quorvane est probablement déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Salvage of %s failed</source>
        <translation>Échec du sauvetage de %s</translation>
    </message>
    <message>
        <source>%s corrupt, salvage failed</source>
        <translation>%s corrompu, échec du sauvetage</translation>
    </message>
    <message>
        <source>no key could be recovered</source>
        <translation>aucune clé n&apos;a pu être récupérée</translation>
    </message>
    <message>
        <source>no record could be recovered</source>
        <translation>aucun enregistrement n&apos;a pu être récupéré</translation>
    </message>
    <message>
        <source>; the file is left as it was.</source>
        <translation> ; le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Salvaged %u keys of %s (key records only).</source>
        <translation>%u clés de %s sauvées (enregistrements de clés uniquement).</translation>
    </message>
    <message>
        <source>Warning: %s corrupt, data salvaged! %u of %u records recovered, %u of them keys.</source>
        <translation>Avertissement&#xa0;: %s corrompu, données sauvées&#xa0;! %u enregistrements sur %u récupérés, dont %u clés.</translation>
    </message>
    <message>
        <source> %u key records could not be read and were dropped.</source>
        <translation> %u enregistrements de clés n&apos;ont pas pu être lus et ont été abandonnés.</translation>
    </message>
    <message>
        <source> The file was damaged: records in the damaged part are lost.</source>
        <translation> Le fichier était endommagé&#xa0;: les enregistrements de la partie endommagée sont perdus.</translation>
    </message>
    <message>
        <source> Some records could not be stored and are lost.</source>
        <translation> Certains enregistrements n&apos;ont pas pu être stockés et sont perdus.</translation>
    </message>
    <message>
        <source> Original %s saved as %s in %s; if your balance or transactions are incorrect you should restore from a backup.</source>
        <translation> Le fichier %s d&apos;origine a été enregistré sous %s dans %s&#xa0;; si votre solde ou vos transactions sont incorrects, vous devriez restaurer une sauvegarde.</translation>
    </message>
    <message>
        <source>Verifying database integrity...</source>
        <translation>Vérification de l&apos;intégrité de la base de données...</translation>
    </message>
    <message>
        <source>Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, then remove everything from it except for wallet.dat.</source>
        <translation>Erreur lors de l&apos;initialisation de l&apos;environnement de base de données %s&#xa0;! Pour récupérer, SAUVEGARDEZ CE RÉPERTOIRE, puis supprimez-en tout sauf wallet.dat.</translation>
    </message>
    <message>
        <source>Unknown -socks proxy version requested: %i</source>
        <translation>Version de proxy -socks demandée inconnue&#xa0;: %i</translation>
    </message>
    <message>
        <source>Unknown network specified in -onlynet: &apos;%s&apos;</source>
        <translation>Réseau inconnu indiqué dans -onlynet&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid -proxy address: &apos;%s&apos;</source>
        <translation>Adresse -proxy non valide&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid -tor address: &apos;%s&apos;</source>
        <translation>Adresse -tor non valide&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Cannot resolve -bind address: &apos;%s&apos;</source>
        <translation>Impossible de résoudre l&apos;adresse -bind&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to listen on any port. Use -listen=0 if you want this.</source>
        <translation>Impossible d&apos;écouter sur un port. Utilisez -listen=0 si c&apos;est ce que vous voulez.</translation>
    </message>
    <message>
        <source>Cannot resolve -externalip address: &apos;%s&apos;</source>
        <translation>Impossible de résoudre l&apos;adresse -externalip&#xa0;: «&#xa0;%s&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid amount for -reservebalance=&lt;amount&gt;</source>
        <translation>Montant non valide pour -reservebalance=&lt;amount&gt;</translation>
    </message>
    <message>
        <source>Unable to sign checkpoint, wrong checkpointkey?
</source>
        <translation>Impossible de signer le point de contrôle, mauvaise checkpointkey&#xa0;?
</translation>
    </message>
    <message>
        <source>Error loading blkindex.dat</source>
        <translation>Erreur lors du chargement de blkindex.dat</translation>
    </message>
    <message>
        <source>%s: the output is in debug.log; the node does not start with this option.</source>
        <translation>%s&#xa0;: la sortie se trouve dans debug.log&#xa0;; le nœud ne démarre pas avec cette option.</translation>
    </message>
    <message>
        <source>Loading block index...</source>
        <translation>Chargement de l&apos;index des blocs...</translation>
    </message>
    <message>
        <source>A stop was requested while the block index loaded: the node does not start.</source>
        <translation>Un arrêt a été demandé pendant le chargement de l&apos;index des blocs&#xa0;: le nœud ne démarre pas.</translation>
    </message>
    <message>
        <source>Rescanning...</source>
        <translation>Nouvelle analyse...</translation>
    </message>
    <message>
        <source>Warning: the wallet rescan stopped at a block that could not be read; transactions after it may be missing. See debug.log.</source>
        <translation>Avertissement&#xa0;: la nouvelle analyse du portefeuille s&apos;est arrêtée à un bloc illisible&#xa0;; des transactions ultérieures peuvent manquer. Voir debug.log.</translation>
    </message>
    <message>
        <source>Zapping all transactions from wallet...</source>
        <translation>Suppression de toutes les transactions du portefeuille...</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet corrupted</source>
        <translation>Erreur lors du chargement de wallet.dat&#xa0;: portefeuille corrompu</translation>
    </message>
    <message>
        <source>Loading wallet...</source>
        <translation>Chargement du portefeuille...</translation>
    </message>
    <message>
        <source>Warning: error reading wallet.dat! All keys read correctly, but transaction data or address book entries might be missing or incorrect.</source>
        <translation>Avertissement&#xa0;: erreur de lecture de wallet.dat&#xa0;! Toutes les clés ont été lues correctement, mais des données de transaction ou des entrées du carnet d&apos;adresses peuvent manquer ou être incorrectes.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: Wallet requires newer version of Quorvane</source>
        <translation>Erreur lors du chargement de wallet.dat&#xa0;: le portefeuille nécessite une version plus récente de Quorvane</translation>
    </message>
    <message>
        <source>Wallet needed to be rewritten: restart Quorvane to complete</source>
        <translation>Le portefeuille a dû être réécrit&#xa0;: redémarrez Quorvane pour terminer</translation>
    </message>
    <message>
        <source>Error loading wallet.dat</source>
        <translation>Erreur lors du chargement de wallet.dat</translation>
    </message>
    <message>
        <source>Cannot downgrade wallet</source>
        <translation>Impossible de rétrograder le portefeuille</translation>
    </message>
    <message>
        <source>Cannot initialize keypool</source>
        <translation>Impossible d&apos;initialiser la réserve de clés</translation>
    </message>
    <message>
        <source>Cannot write default address</source>
        <translation>Impossible d&apos;écrire l&apos;adresse par défaut</translation>
    </message>
    <message>
        <source>Importing blockchain data file.</source>
        <translation>Importation du fichier de données de la chaîne de blocs.</translation>
    </message>
    <message>
        <source>Importing bootstrap blockchain data file.</source>
        <translation>Importation du fichier d&apos;amorçage de la chaîne de blocs.</translation>
    </message>
    <message>
        <source>Loading addresses...</source>
        <translation>Chargement des adresses...</translation>
    </message>
    <message>
        <source>Error: could not start node</source>
        <translation>Erreur&#xa0;: impossible de démarrer le nœud</translation>
    </message>
    <message>
        <source>Cannot open the log file %s</source>
        <translation>Impossible d&apos;ouvrir le fichier journal %s</translation>
    </message>
    <message>
        <source>Done loading</source>
        <translation>Chargement terminé</translation>
    </message>
    <message>
        <source>Cannot use %s: %s</source>
        <translation>Impossible d&apos;utiliser %s&#xa0;: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Erreur&#xa0;: %s</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Block creation options:</source>
        <translation>Options de création de blocs&#xa0;:</translation>
    </message>
    <message>
        <source>SSL options: (see the Quorvane manual for SSL setup instructions)</source>
        <translation>Options SSL&#xa0;: (voir le manuel de Quorvane pour les instructions de configuration SSL)</translation>
    </message>
    <message>
        <source>This help message</source>
        <translation>Ce message d&apos;aide</translation>
    </message>
    <message>
        <source>Specify configuration file (default: quorvane.conf)</source>
        <translation>Indiquer le fichier de configuration (par défaut&#xa0;: quorvane.conf)</translation>
    </message>
    <message>
        <source>Specify pid file (default: quorvaned.pid)</source>
        <translation>Indiquer le fichier pid (par défaut&#xa0;: quorvaned.pid)</translation>
    </message>
    <message>
        <source>Specify data directory</source>
        <translation>Indiquer le répertoire de données</translation>
    </message>
    <message>
        <source>Specify wallet file (within data directory)</source>
        <translation>Indiquer le fichier du portefeuille (dans le répertoire de données)</translation>
    </message>
    <message>
        <source>Set database cache size in megabytes (default: 25)</source>
        <translation>Définir la taille du cache de la base de données en mégaoctets (par défaut&#xa0;: 25)</translation>
    </message>
    <message>
        <source>Set database disk log size in megabytes (default: 100)</source>
        <translation>Définir la taille du journal disque de la base de données en mégaoctets (par défaut&#xa0;: 100)</translation>
    </message>
    <message>
        <source>Specify connection timeout in milliseconds (default: 5000)</source>
        <translation>Indiquer le délai de connexion en millisecondes (par défaut&#xa0;: 5000)</translation>
    </message>
    <message>
        <source>Connect through socks proxy</source>
        <translation>Se connecter par un proxy socks</translation>
    </message>
    <message>
        <source>Select the version of socks proxy to use (4-5, default: 5)</source>
        <translation>Choisir la version du proxy socks à utiliser (4-5, par défaut&#xa0;: 5)</translation>
    </message>
    <message>
        <source>Use proxy to reach tor hidden services (default: same as -proxy)</source>
        <translation>Utiliser un proxy pour joindre les services cachés Tor (par défaut&#xa0;: comme -proxy)</translation>
    </message>
    <message>
        <source>Allow DNS lookups for -addnode, -seednode and -connect</source>
        <translation>Autoriser les recherches DNS pour -addnode, -seednode et -connect</translation>
    </message>
    <message>
        <source>Listen for connections on &lt;port&gt; (default: 5757 or testnet: 15757)</source>
        <translation>Écouter les connexions sur &lt;port&gt; (par défaut&#xa0;: 5757 ou réseau de test&#xa0;: 15757)</translation>
    </message>
    <message>
        <source>Maintain at most &lt;n&gt; connections to peers (default: 125)</source>
        <translation>Maintenir au plus &lt;n&gt; connexions aux pairs (par défaut&#xa0;: 125)</translation>
    </message>
    <message>
        <source>Add a node to connect to and attempt to keep the connection open</source>
        <translation>Ajouter un nœud auquel se connecter et tenter de garder la connexion ouverte</translation>
    </message>
    <message>
        <source>Connect only to the specified node(s)</source>
        <translation>Se connecter uniquement aux nœuds indiqués</translation>
    </message>
    <message>
        <source>Connect to a node to retrieve peer addresses, and disconnect</source>
        <translation>Se connecter à un nœud pour obtenir des adresses de pairs, puis se déconnecter</translation>
    </message>
    <message>
        <source>Specify your own public address</source>
        <translation>Indiquer votre propre adresse publique</translation>
    </message>
    <message>
        <source>Only connect to nodes in network &lt;net&gt; (IPv4, IPv6 or Tor)</source>
        <translation>Se connecter uniquement aux nœuds du réseau &lt;net&gt; (IPv4, IPv6 ou Tor)</translation>
    </message>
    <message>
        <source>Discover own IP address (default: 1 when listening and no -externalip)</source>
        <translation>Découvrir sa propre adresse IP (par défaut&#xa0;: 1 en écoute et sans -externalip)</translation>
    </message>
    <message>
        <source>Find peers using internet relay chat (default: 0 (off)</source>
        <translation>Trouver des pairs par Internet Relay Chat (par défaut&#xa0;: 0 (désactivé)</translation>
    </message>
    <message>
        <source>Accept connections from outside (default: 1 if no -proxy or -connect)</source>
        <translation>Accepter les connexions venant de l&apos;extérieur (par défaut&#xa0;: 1 sans -proxy ni -connect)</translation>
    </message>
    <message>
        <source>Bind to given address. Use [host]:port notation for IPv6</source>
        <translation>Se lier à l&apos;adresse indiquée. Utilisez la notation [hôte]:port pour IPv6</translation>
    </message>
    <message>
        <source>Find peers using DNS lookup (default: 1)</source>
        <translation>Trouver des pairs par recherche DNS (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Stake your coins to support network and gain reward (default: 1)</source>
        <translation>Staker vos pièces pour soutenir le réseau et obtenir une récompense (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)</source>
        <translation>Synchroniser l&apos;heure avec les autres nœuds. Désactivez-le si l&apos;heure de votre système est précise, par exemple synchronisée par NTP (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Sync checkpoints policy (default: strict)</source>
        <translation>Politique de synchronisation des points de contrôle (par défaut&#xa0;: strict)</translation>
    </message>
    <message>
        <source>Threshold for disconnecting misbehaving peers (default: 100)</source>
        <translation>Seuil de déconnexion des pairs qui se comportent mal (par défaut&#xa0;: 100)</translation>
    </message>
    <message>
        <source>Number of seconds to keep misbehaving peers from reconnecting (default: 86400)</source>
        <translation>Nombre de secondes pendant lesquelles les pairs qui se comportent mal ne peuvent pas se reconnecter (par défaut&#xa0;: 86400)</translation>
    </message>
    <message>
        <source>Maximum per-connection receive buffer, &lt;n&gt;*1000 bytes (default: 5000)</source>
        <translation>Tampon de réception maximal par connexion, &lt;n&gt;*1000 octets (par défaut&#xa0;: 5000)</translation>
    </message>
    <message>
        <source>Maximum per-connection send buffer, &lt;n&gt;*1000 bytes (default: 1000)</source>
        <translation>Tampon d&apos;envoi maximal par connexion, &lt;n&gt;*1000 octets (par défaut&#xa0;: 1000)</translation>
    </message>
    <message>
        <source>Use UPnP to map the listening port (default: 1 when listening)</source>
        <translation>Utiliser UPnP pour rediriger le port d&apos;écoute (par défaut&#xa0;: 1 en écoute)</translation>
    </message>
    <message>
        <source>Detach block and address databases. Increases shutdown time (default: 0)</source>
        <translation>Détacher les bases de données des blocs et des adresses. Allonge la fermeture (par défaut&#xa0;: 0)</translation>
    </message>
    <message>
        <source>Fee per KB to add to transactions you send</source>
        <translation>Frais par Ko à ajouter aux transactions que vous envoyez</translation>
    </message>
    <message>
        <source>When creating transactions, ignore inputs with value less than this (default: 0.01)</source>
        <translation>Lors de la création de transactions, ignorer les entrées d&apos;une valeur inférieure à celle-ci (par défaut&#xa0;: 0.01)</translation>
    </message>
    <message>
        <source>Accept command line and JSON-RPC commands</source>
        <translation>Accepter les commandes de la ligne de commande et JSON-RPC</translation>
    </message>
    <message>
        <source>Use the test network</source>
        <translation>Utiliser le réseau de test</translation>
    </message>
    <message>
        <source>Output extra debugging information. Implies all other -debug* options</source>
        <translation>Afficher des informations de débogage supplémentaires. Implique toutes les autres options -debug*</translation>
    </message>
    <message>
        <source>Output extra network debugging information</source>
        <translation>Afficher des informations de débogage réseau supplémentaires</translation>
    </message>
    <message>
        <source>Prepend debug output with timestamp</source>
        <translation>Préfixer la sortie de débogage d&apos;un horodatage</translation>
    </message>
    <message>
        <source>Shrink debug.log file on client startup (default: 1 when no -debug)</source>
        <translation>Réduire le fichier debug.log au démarrage du client (par défaut&#xa0;: 1 sans -debug)</translation>
    </message>
    <message>
        <source>Send trace/debug info to console instead of debug.log file</source>
        <translation>Envoyer les informations de trace et de débogage à la console au lieu du fichier debug.log</translation>
    </message>
    <message>
        <source>Username for JSON-RPC connections</source>
        <translation>Nom d&apos;utilisateur pour les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Password for JSON-RPC connections</source>
        <translation>Mot de passe pour les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Listen for JSON-RPC connections on &lt;port&gt; (default: 5758 or testnet: 15758)</source>
        <translation>Écouter les connexions JSON-RPC sur &lt;port&gt; (par défaut&#xa0;: 5758 ou réseau de test&#xa0;: 15758)</translation>
    </message>
    <message>
        <source>Allow JSON-RPC connections from specified IP address</source>
        <translation>Autoriser les connexions JSON-RPC depuis l&apos;adresse IP indiquée</translation>
    </message>
    <message>
        <source>Send commands to node running on &lt;ip&gt; (default: 127.0.0.1)</source>
        <translation>Envoyer des commandes au nœud exécuté sur &lt;ip&gt; (par défaut&#xa0;: 127.0.0.1)</translation>
    </message>
    <message>
        <source>Execute command when the best block changes (%s in cmd is replaced by block hash)</source>
        <translation>Exécuter une commande lorsque le meilleur bloc change (%s dans cmd est remplacé par le hachage du bloc)</translation>
    </message>
    <message>
        <source>Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)</source>
        <translation>Exécuter une commande lorsqu&apos;une transaction du portefeuille change (%s dans cmd est remplacé par le TxID)</translation>
    </message>
    <message>
        <source>Require a confirmations for change (default: 0)</source>
        <translation>Exiger des confirmations pour la monnaie (par défaut&#xa0;: 0)</translation>
    </message>
    <message>
        <source>Enforce transaction scripts to use canonical PUSH operators (default: 1)</source>
        <translation>Imposer aux scripts de transaction l&apos;utilisation d&apos;opérateurs PUSH canoniques (par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Execute command when a relevant alert is received (%s in cmd is replaced by message)</source>
        <translation>Exécuter une commande lorsqu&apos;une alerte pertinente est reçue (%s dans cmd est remplacé par le message)</translation>
    </message>
    <message>
        <source>Upgrade wallet to latest format</source>
        <translation>Mettre à niveau le portefeuille vers le format le plus récent</translation>
    </message>
    <message>
        <source>Set key pool size to &lt;n&gt; (default: 100)</source>
        <translation>Définir la taille de la réserve de clés à &lt;n&gt; (par défaut&#xa0;: 100)</translation>
    </message>
    <message>
        <source>Rescan the block chain for missing wallet transactions</source>
        <translation>Réanalyser la chaîne de blocs pour trouver les transactions manquantes du portefeuille</translation>
    </message>
    <message>
        <source>Clear list of orphaned wallet transactions (implies -rescan)</source>
        <translation>Effacer la liste des transactions orphelines du portefeuille (implique -rescan)</translation>
    </message>
    <message>
        <source>Attempt to recover private keys from a corrupt wallet.dat</source>
        <translation>Tenter de récupérer les clés privées d&apos;un wallet.dat corrompu</translation>
    </message>
    <message>
        <source>How many blocks to check at startup (default: 2500, 0 = all)</source>
        <translation>Nombre de blocs à vérifier au démarrage (par défaut&#xa0;: 2500, 0 = tous)</translation>
    </message>
    <message>
        <source>How thorough the block verification is (0-6, default: 1)</source>
        <translation>Degré de minutie de la vérification des blocs (0-6, par défaut&#xa0;: 1)</translation>
    </message>
    <message>
        <source>Imports blocks from external blk000?.dat file</source>
        <translation>Importer des blocs depuis un fichier externe blk000?.dat</translation>
    </message>
    <message>
        <source>Set minimum block size in bytes (default: 0)</source>
        <translation>Définir la taille minimale des blocs en octets (par défaut&#xa0;: 0)</translation>
    </message>
    <message>
        <source>Set maximum block size in bytes (default: 250000)</source>
        <translation>Définir la taille maximale des blocs en octets (par défaut&#xa0;: 250000)</translation>
    </message>
    <message>
        <source>Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)</source>
        <translation>Définir la taille maximale des transactions à haute priorité/frais bas en octets (par défaut&#xa0;: 27000)</translation>
    </message>
    <message>
        <source>Use OpenSSL (https) for JSON-RPC connections</source>
        <translation>Utiliser OpenSSL (https) pour les connexions JSON-RPC</translation>
    </message>
    <message>
        <source>Server certificate file (default: server.cert)</source>
        <translation>Fichier de certificat du serveur (par défaut&#xa0;: server.cert)</translation>
    </message>
    <message>
        <source>Server private key (default: server.pem)</source>
        <translation>Clé privée du serveur (par défaut&#xa0;: server.pem)</translation>
    </message>
    <message>
        <source>Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</source>
        <translation>Chiffrements acceptés (par défaut&#xa0;: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)</translation>
    </message>
    <message>
        <source>WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may need to upgrade, or notify developers.</source>
        <translation>AVERTISSEMENT&#xa0;: point de contrôle non valide trouvé&#xa0;! Les transactions affichées peuvent être incorrectes&#xa0;! Vous devrez peut-être effectuer une mise à niveau ou prévenir les développeurs.</translation>
    </message>
    <message>
        <source>Warning: This version is obsolete, upgrade required!</source>
        <translation>Avertissement&#xa0;: cette version est obsolète, une mise à niveau est nécessaire&#xa0;!</translation>
    </message>
    <message>
        <source>WARNING: syncronized checkpoint violation detected, but skipped!</source>
        <translation>AVERTISSEMENT&#xa0;: violation d&apos;un point de contrôle synchronisé détectée, mais ignorée&#xa0;!</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer. Quorvane is probably already running.</source>
        <translation>Impossible de se lier à %s sur cet ordinateur. Quorvane est probablement déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Unable to bind to %s on this computer (bind returned error %d, %s)</source>
        <translation>Impossible de se lier à %s sur cet ordinateur (bind a renvoyé l&apos;erreur %d, %s)</translation>
    </message>
    <message>
        <source>Quorvane version</source>
        <translation>Version de Quorvane</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>Start Quorvane server</source>
        <translation>Démarrer le serveur Quorvane</translation>
    </message>
    <message>
        <source>Send command to -server or quorvaned</source>
        <translation>Envoyer une commande à -server ou à quorvaned</translation>
    </message>
    <message>
        <source>List commands</source>
        <translation>Lister les commandes</translation>
    </message>
    <message>
        <source>Get help for a command</source>
        <translation>Obtenir de l&apos;aide sur une commande</translation>
    </message>
    <message>
        <source>You must set rpcpassword=&lt;password&gt; in the configuration file:
%s
If the file does not exist, create it with owner-readable-only file permissions.</source>
        <translation>Vous devez définir rpcpassword=&lt;password&gt; dans le fichier de configuration&#xa0;:
%s
Si le fichier n&apos;existe pas, créez-le avec des droits de lecture réservés au propriétaire.</translation>
    </message>
    <message>
        <source>To use the %s option</source>
        <translation>Pour utiliser l&apos;option %s</translation>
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
        <translation>%s, vous devez définir un rpcpassword dans le fichier de configuration&#xa0;:
 %s
Il est recommandé d&apos;utiliser le mot de passe aléatoire suivant&#xa0;:
rpcuser=quorvanerpc
rpcpassword=%s
(vous n&apos;avez pas besoin de retenir ce mot de passe)
Le nom d&apos;utilisateur et le mot de passe NE DOIVENT PAS être identiques.
Si le fichier n&apos;existe pas, créez-le avec des droits de lecture réservés au propriétaire.
Il est aussi recommandé de définir alertnotify pour être averti des problèmes&#xa0;;
par exemple&#xa0;: alertnotify=echo %%s | mail -s &quot;Quorvane Alert&quot; admin@foo.com
</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv6, falling back to IPv4: %s</source>
        <translation>Une erreur s&apos;est produite lors de la configuration du port RPC %u pour l&apos;écoute en IPv6, repli sur IPv4&#xa0;: %s</translation>
    </message>
    <message>
        <source>An error occurred while setting up the RPC port %u for listening on IPv4: %s</source>
        <translation>Une erreur s&apos;est produite lors de la configuration du port RPC %u pour l&apos;écoute en IPv4&#xa0;: %s</translation>
    </message>
    <message>
        <source>Warning: Please check that your computer&apos;s date and time are correct! If your clock is wrong Quorvane will not work properly.</source>
        <translation>Avertissement&#xa0;: veuillez vérifier que la date et l&apos;heure de votre ordinateur sont correctes&#xa0;! Si votre horloge est fausse, Quorvane ne fonctionnera pas correctement.</translation>
    </message>
    <message>
        <source>Warning: The wallet file could not be rewritten after encryption; unencrypted keys may remain on disk.</source>
        <translation>Avertissement&#xa0;: le fichier du portefeuille n&apos;a pas pu être réécrit après le chiffrement&#xa0;; des clés non chiffrées peuvent rester sur le disque.</translation>
    </message>
    <message>
        <source>Error: Wallet locked, unable to create transaction  </source>
        <translation>Erreur&#xa0;: portefeuille verrouillé, impossible de créer la transaction  </translation>
    </message>
    <message>
        <source>Error: Wallet unlocked for staking only, unable to create transaction.</source>
        <translation>Erreur&#xa0;: portefeuille déverrouillé pour le staking uniquement, impossible de créer la transaction.</translation>
    </message>
    <message>
        <source>Error: This transaction requires a transaction fee of at least %s because of its amount, complexity, or use of recently received funds  </source>
        <translation>Erreur&#xa0;: cette transaction nécessite des frais de transaction d&apos;au moins %s en raison de son montant, de sa complexité ou de l&apos;utilisation de fonds reçus récemment  </translation>
    </message>
    <message>
        <source>Error: Transaction creation failed  </source>
        <translation>Erreur&#xa0;: échec de la création de la transaction  </translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Error: The transaction was rejected.  This might happen if some of the coins in your wallet were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not marked as spent here.</source>
        <translation>Erreur&#xa0;: la transaction a été rejetée.  Cela peut arriver si certaines pièces de votre portefeuille ont déjà été dépensées, par exemple si vous avez utilisé une copie de wallet.dat et que les pièces ont été dépensées dans la copie sans être marquées comme dépensées ici.</translation>
    </message>
    <message>
        <source>Invalid amount</source>
        <translation>Montant non valide</translation>
    </message>
    <message>
        <source>Insufficient funds</source>
        <translation>Fonds insuffisants</translation>
    </message>
    <message>
        <source>The wallet file %s is a symbolic link to %s, which leads to no file. Make that file available (is its volume mounted?) or remove the link.</source>
        <translation>Le fichier de portefeuille %s est un lien symbolique vers %s, qui ne mène à aucun fichier. Rendez ce fichier disponible (son volume est-il monté&#xa0;?) ou supprimez le lien.</translation>
    </message>
    <message>
        <source>The block files in %s hold blocks, but the block index %s is missing or holds no chain: Quorvane does not start a new chain behind them.</source>
        <translation>Les fichiers de blocs de %s contiennent des blocs, mais l&apos;index des blocs %s est absent ou ne contient aucune chaîne&#xa0;: Quorvane ne commence pas de nouvelle chaîne derrière eux.</translation>
    </message>
    <message>
        <source>To start a new chain instead, move the block files out of the data directory.</source>
        <translation>Pour commencer plutôt une nouvelle chaîne, déplacez les fichiers de blocs hors du répertoire de données.</translation>
    </message>
    <message>
        <source>The block index database %s cannot be read (%s). Quorvane has stopped validating blocks and transactions.</source>
        <translation>La base de données de l&apos;index des blocs %s ne peut pas être lue (%s). Quorvane a cessé de valider les blocs et les transactions.</translation>
    </message>
    <message>
        <source>Warning: The block index database could not be written (%s). No block can be added until it can: free disk space or mend the disk, then restart.</source>
        <translation>Avertissement&#xa0;: la base de données de l&apos;index des blocs n&apos;a pas pu être écrite (%s). Aucun bloc ne peut être ajouté tant qu&apos;elle ne peut pas l&apos;être&#xa0;: libérez de l&apos;espace disque ou réparez le disque, puis redémarrez.</translation>
    </message>
    <message>
        <source>Warning: the stored block %d in %s is damaged. The best chain ends at block %d until the blocks from there on have been fetched again from peers.</source>
        <translation>Avertissement : le bloc stocké %d dans %s est endommagé. La meilleure chaîne s'arrête au bloc %d jusqu'à ce que les blocs suivants aient été de nouveau récupérés auprès des pairs.</translation>
    </message>
    <message>
        <source>To rebuild the index: make a new data directory, copy %s into it, run Quorvane once with -datadir=&lt;the new directory&gt;%s, then start it normally on the new directory.</source>
        <translation>Pour reconstruire l&apos;index&#xa0;: créez un nouveau répertoire de données, copiez-y %s, lancez Quorvane une fois avec -datadir=&lt;le nouveau répertoire&gt;%s, puis démarrez-le normalement sur le nouveau répertoire.</translation>
    </message>
    <message>
        <source>Warning: a block the wallet followed off the main chain could not be read; its spent coins may be marked wrongly. See debug.log.</source>
        <translation>Avertissement&#xa0;: un bloc que le portefeuille avait suivi hors de la chaîne principale est illisible&#xa0;; des pièces dépensées sont peut-être mal marquées. Voir debug.log.</translation>
    </message>
    <message>
        <source>Cannot follow the symbolic links of the wallet file %s.</source>
        <translation>Impossible de suivre les liens symboliques du fichier de portefeuille %s.</translation>
    </message>
    <message>
        <source> (%s leads to it)</source>
        <translation> (%s y mène)</translation>
    </message>
    <message>
        <source>Cannot obtain a lock on the wallet file %s%s: another process uses it. Quorvane is probably already running with this wallet.</source>
        <translation>Impossible d&apos;obtenir un verrou sur le fichier de portefeuille %s%s : un autre processus l&apos;utilise. Quorvane tourne probablement déjà avec ce portefeuille.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup.</source>
        <translation>Restaurez le fichier du portefeuille à partir d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>Restore the wallet file from a backup, or start once with -salvagewallet to recover the keys it still holds (the damaged file is kept beside it).</source>
        <translation>Restaurez le fichier du portefeuille à partir d&apos;une sauvegarde, ou démarrez une fois avec -salvagewallet pour récupérer les clés qu&apos;il contient encore (le fichier endommagé est conservé à côté).</translation>
    </message>
    <message>
        <source>the disk is full: free space on it</source>
        <translation>le disque est plein : libérez de l&apos;espace dessus</translation>
    </message>
    <message>
        <source>the disk quota is used up: free space or raise the quota</source>
        <translation>le quota disque est épuisé : libérez de l&apos;espace ou augmentez le quota</translation>
    </message>
    <message>
        <source>writing is not permitted: give the user that runs Quorvane write access to it</source>
        <translation>l&apos;écriture n&apos;est pas permise : donnez à l&apos;utilisateur qui exécute Quorvane le droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>the file system is read-only: make it writable</source>
        <translation>le système de fichiers est en lecture seule : rendez-le accessible en écriture</translation>
    </message>
    <message>
        <source>Cannot open the database environment in %s (%s), as %s, then start again. Remove no file: the database logs in %s may hold changes that are not yet in %s.</source>
        <translation>Impossible d&apos;ouvrir l&apos;environnement de base de données dans %s (%s), car %s, puis redémarrez. Ne supprimez aucun fichier : les journaux de la base de données dans %s peuvent contenir des modifications qui ne sont pas encore dans %s.</translation>
    </message>
    <message>
        <source>Removing the database logs in %s loses the changes they hold that are not yet in %s (keys, payments): keep the backup until the wallet shows all of them.</source>
        <translation>Supprimer les journaux de la base de données dans %s fait perdre les modifications qu&apos;ils contiennent et qui ne sont pas encore dans %s (clés, paiements) : gardez la sauvegarde jusqu&apos;à ce que le portefeuille les montre toutes.</translation>
    </message>
    <message>
        <source>Error loading wallet.dat: %s</source>
        <translation>Erreur lors du chargement de wallet.dat : %s</translation>
    </message>
    <message>
        <source>Warning: The wallet could not record the changes of %u of its transactions (%s). It keeps them in memory and writes them once the disk takes writes again; free disk space, then restart: the restart rescans the blocks they came from.</source>
        <translation>Avertissement : le portefeuille n&apos;a pas pu enregistrer les modifications de %u de ses transactions (%s). Il les garde en mémoire et les écrit dès que le disque accepte à nouveau les écritures ; libérez de l&apos;espace disque, puis redémarrez : le redémarrage réexamine les blocs dont elles proviennent.</translation>
    </message>
    <message>
        <source>%s cannot be opened for writing (%s): give the user that runs Quorvane write access to it, or put it where it can be written.</source>
        <translation>%s ne peut pas être ouvert en écriture (%s) : donnez à l&apos;utilisateur qui exécute Quorvane le droit d&apos;y écrire, ou placez-le là où il peut être écrit.</translation>
        <source>Error: The payment needs too many inputs; send a smaller amount or consolidate your coins first.</source>
        <translation>Erreur : le paiement nécessite trop d&apos;entrées ; envoyez un montant plus petit ou regroupez d&apos;abord vos pièces.</translation>
    </message>
</context>
</TS>
