// The Tessaly program: a thin shell that registers which package serves which
// name and hands over to the application object.

#include <QtCore/QCoreApplication>
#include <QtCore/QTextStream>

#include "Package.h"
#include "Payroll.Bank.h"
#include "Payroll.ResStr.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaly"));
    QTextStream out(stdout);
    out << "Tessaly " << TESSALY_VERSION << "\n"
        << "Plug-in directory: " << TPackage::PluginDirectory() << "\n";
    return 0;
}
