// The Tessaly program: a thin shell. Its units register, before main runs,
// which package serves which name, the main menu and the command tree; the
// application object does the rest.

#include "Shell.App.h"

int main(int argc, char* argv[])
{
    return TShellApp::Main(argc, argv);
}
