// Copyright (c) The Quorvane developers
// Distributed under the MIT software license.
//
// The headless program: a node driven by its options, its configuration file
// and JSON-RPC, or, given a command after its options, the command-line client
// of a running node.

#include "init.h"
#include "noui.h"
#include "tovrikrpc_server.h"
#include "ui_interface.h"
#include "util.h"
#include "version.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

bool HasCommand(int argc, char* argv[])
{
    for (int i = 1; i < argc; i++)
        if (argv[i][0] != '-') return true;
    return false;
}

void PrintUsage()
{
    std::string strUsage = _("Quorvane version") + " " + FormatFullVersion() + "\n\n" + _("Usage:") + "\n" +
                           "  quorvaned [options]                     " + _("Start Quorvane server") + "\n" +
                           "  quorvaned [options] <command> [params]  " + _("Send command to -server or quorvaned") + "\n" +
                           "  quorvaned [options] help                " + _("List commands") + "\n" +
                           "  quorvaned [options] help <command>      " + _("Get help for a command") + "\n\n" +
                           HelpMessage();
    fprintf(stdout, "%s", strUsage.c_str());
}

// The node runs until a signal or a stop request sets fRequestShutdown; the
// front end then carries out the stop on its own thread. The exit status is 1
// when a failure forced the stop.
int RunNode()
{
    // Serving RPC is the default here, but not an option the user gave: the
    // RPC server's messages name only the options the user's command line has.
    fServer = true;
    noui_connect();
    uiInterface.QueueShutdown.connect([] { fRequestShutdown = true; });
    if (!AppInit2()) return 1;
    CreatePidFile(GetPidFile(), getpid());
    while (!fRequestShutdown) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Shutdown(nullptr);
    return ShutdownForFailure() ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    SetUpProcessDefaults();

    // Help needs neither the data directory nor a readable configuration file.
    ParseParameters(argc, argv);
    if (mapArgs.count("-?") || mapArgs.count("-help")) {
        PrintUsage();
        return 0;
    }
    std::string strError;
    if (!LoadOptionsAndDataDir(argc, argv, strError)) {
        fprintf(stderr, "%s\n", strError.c_str());
        return 1;
    }
    if (HasCommand(argc, argv)) return CommandLineRPC(argc, argv);
    return RunNode();
}
