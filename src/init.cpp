// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
#include "init.h"

#include "ui_interface.h"

#include <cstddef>

std::string strWalletFileName;

void StartShutdown()
{
    uiInterface.QueueShutdown();
}

namespace {

struct HelpEntry {
    const char* pszOption;
    const char* pszDescription;
};

// Descriptions start in column 26 for the main and block-creation groups, and in
// column 44 for the SSL options, whose option names are longer.
const size_t OPTION_COLUMN_WIDTH = 25;
const size_t SSL_OPTION_COLUMN_WIDTH = 43;

const HelpEntry vMainOptions[] = {
    {"-?", "This help message"},
    {"-conf=<file>", "Specify configuration file (default: quorvane.conf)"},
    {"-pid=<file>", "Specify pid file (default: quorvaned.pid)"},
    {"-datadir=<dir>", "Specify data directory"},
    {"-wallet=<file>", "Specify wallet file (within data directory)"},
    {"-dbcache=<n>", "Set database cache size in megabytes (default: 25)"},
    {"-dblogsize=<n>", "Set database disk log size in megabytes (default: 100)"},
    {"-timeout=<n>", "Specify connection timeout in milliseconds (default: 5000)"},
    {"-proxy=<ip:port>", "Connect through socks proxy"},
    {"-socks=<n>", "Select the version of socks proxy to use (4-5, default: 5)"},
    {"-tor=<ip:port>", "Use proxy to reach tor hidden services (default: same as -proxy)"},
    {"-dns", "Allow DNS lookups for -addnode, -seednode and -connect"},
    {"-port=<port>", "Listen for connections on <port> (default: 5757 or testnet: 15757)"},
    {"-maxconnections=<n>", "Maintain at most <n> connections to peers (default: 125)"},
    {"-addnode=<ip>", "Add a node to connect to and attempt to keep the connection open"},
    {"-connect=<ip>", "Connect only to the specified node(s)"},
    {"-seednode=<ip>", "Connect to a node to retrieve peer addresses, and disconnect"},
    {"-externalip=<ip>", "Specify your own public address"},
    {"-onlynet=<net>", "Only connect to nodes in network <net> (IPv4, IPv6 or Tor)"},
    {"-discover", "Discover own IP address (default: 1 when listening and no -externalip)"},
    {"-irc", "Find peers using internet relay chat (default: 0 (off)"},
    {"-listen", "Accept connections from outside (default: 1 if no -proxy or -connect)"},
    {"-bind=<addr>", "Bind to given address. Use [host]:port notation for IPv6"},
    {"-dnsseed", "Find peers using DNS lookup (default: 1)"},
    {"-staking", "Stake your coins to support network and gain reward (default: 1)"},
    {"-synctime", "Sync time with other nodes. Disable if time on your system is precise e.g. syncing with NTP (default: 1)"},
    {"-cppolicy", "Sync checkpoints policy (default: strict)"},
    {"-banscore=<n>", "Threshold for disconnecting misbehaving peers (default: 100)"},
    {"-bantime=<n>", "Number of seconds to keep misbehaving peers from reconnecting (default: 86400)"},
    {"-maxreceivebuffer=<n>", "Maximum per-connection receive buffer, <n>*1000 bytes (default: 5000)"},
    {"-maxsendbuffer=<n>", "Maximum per-connection send buffer, <n>*1000 bytes (default: 1000)"},
    {"-upnp", "Use UPnP to map the listening port (default: 1 when listening)"},
    {"-detachdb", "Detach block and address databases. Increases shutdown time (default: 0)"},
    {"-paytxfee=<amt>", "Fee per KB to add to transactions you send"},
    {"-mininput=<amt>", "When creating transactions, ignore inputs with value less than this (default: 0.01)"},
    {"-server", "Accept command line and JSON-RPC commands"},
    {"-testnet", "Use the test network"},
    {"-debug", "Output extra debugging information. Implies all other -debug* options"},
    {"-debugnet", "Output extra network debugging information"},
    {"-logtimestamps", "Prepend debug output with timestamp"},
    {"-shrinkdebugfile", "Shrink debug.log file on client startup (default: 1 when no -debug)"},
    {"-printtoconsole", "Send trace/debug info to console instead of debug.log file"},
    {"-rpcuser=<user>", "Username for JSON-RPC connections"},
    {"-rpcpassword=<pw>", "Password for JSON-RPC connections"},
    {"-rpcport=<port>", "Listen for JSON-RPC connections on <port> (default: 5758 or testnet: 15758)"},
    {"-rpcallowip=<ip>", "Allow JSON-RPC connections from specified IP address"},
    {"-rpcconnect=<ip>", "Send commands to node running on <ip> (default: 127.0.0.1)"},
    {"-blocknotify=<cmd>", "Execute command when the best block changes (%s in cmd is replaced by block hash)"},
    {"-walletnotify=<cmd>", "Execute command when a wallet transaction changes (%s in cmd is replaced by TxID)"},
    {"-confchange", "Require a confirmations for change (default: 0)"},
    {"-enforcecanonical", "Enforce transaction scripts to use canonical PUSH operators (default: 1)"},
    {"-alertnotify=<cmd>", "Execute command when a relevant alert is received (%s in cmd is replaced by message)"},
    {"-upgradewallet", "Upgrade wallet to latest format"},
    {"-keypool=<n>", "Set key pool size to <n> (default: 100)"},
    {"-rescan", "Rescan the block chain for missing wallet transactions"},
    {"-zapwallettxes", "Clear list of orphaned wallet transactions (implies -rescan)"},
    {"-salvagewallet", "Attempt to recover private keys from a corrupt wallet.dat"},
    {"-checkblocks=<n>", "How many blocks to check at startup (default: 2500, 0 = all)"},
    {"-checklevel=<n>", "How thorough the block verification is (0-6, default: 1)"},
    {"-loadblock=<file>", "Imports blocks from external blk000?.dat file"},
};

const HelpEntry vBlockCreationOptions[] = {
    {"-blockminsize=<n>", "Set minimum block size in bytes (default: 0)"},
    {"-blockmaxsize=<n>", "Set maximum block size in bytes (default: 250000)"},
    {"-blockprioritysize=<n>", "Set maximum size of high-priority/low-fee transactions in bytes (default: 27000)"},
};

const HelpEntry vSslOptions[] = {
    {"-rpcssl", "Use OpenSSL (https) for JSON-RPC connections"},
    {"-rpcsslcertificatechainfile=<file.cert>", "Server certificate file (default: server.cert)"},
    {"-rpcsslprivatekeyfile=<file.pem>", "Server private key (default: server.pem)"},
    {"-rpcsslciphers=<ciphers>", "Acceptable ciphers (default: TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH)"},
};

template <size_t N>
void AppendGroup(std::string& strUsage, const HelpEntry (&vEntries)[N], size_t nColumnWidth)
{
    for (const HelpEntry& entry : vEntries) {
        std::string strColumn = std::string("  ") + entry.pszOption;
        if (strColumn.size() < nColumnWidth) strColumn.resize(nColumnWidth, ' ');
        strUsage += strColumn + _(entry.pszDescription) + "\n";
    }
}

} // namespace

std::string HelpMessage()
{
    std::string strUsage = _("Options:") + "\n";
    AppendGroup(strUsage, vMainOptions, OPTION_COLUMN_WIDTH);
    strUsage += "\n" + _("Block creation options:") + "\n";
    AppendGroup(strUsage, vBlockCreationOptions, OPTION_COLUMN_WIDTH);
    strUsage += "\n" + _("SSL options: (see the Quorvane manual for SSL setup instructions)") + "\n";
    AppendGroup(strUsage, vSslOptions, SSL_OPTION_COLUMN_WIDTH);
    return strUsage;
}
