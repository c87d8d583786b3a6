#pragma once
// The program's main menu: the framework's system menu with the entries of
// the command table's rows that have a menu place put in (the data-import
// menu in File, the view items, the Human Resource, Payroll, Loan, Leave and
// Time Attendance menus, the cloud synchronisation in place of the tools
// menu's cloud item). Captions are read from the message table when the menu
// is built.

#include <QtCore/QString>

#include "Payroll.Command.Table.h"

class IXMLMenubarType;

// The name of the main menu bar, which its executors are registered under.
inline const QString kPayrollMainMenuName = QStringLiteral("Tessaly.MainMenu");
// The cloud synchronisation command that replaces the tools menu's first item.
inline const QString kSyncCloudCommandID = QString::fromUtf16(cmd_SyncCloud);

class TPayrollMenuXML {
public:
    // Fills the bar: the system menu, then the program's menus.
    static void New(IXMLMenubarType& bar);
};
