#pragma once
// The program's main menu: the framework's system menu with the data-import
// menu, the view items and the Human Resource, Payroll, Loan, Leave and Time
// Attendance menus put in, and the tools menu's first item replaced by the
// cloud synchronisation. Captions are read from the message table when the
// menu is built.

#include <QtCore/QString>

class IXMLMenubarType;

// The name of the main menu bar, which its executors are registered under.
inline const QString kPayrollMainMenuName = QStringLiteral("Tessaly.MainMenu");
// The cloud synchronisation command that replaces the tools menu's first item.
inline const QString kSyncCloudCommandID = QStringLiteral("{9B70018E-EDC8-4F49-8F5B-7F0BFD87A5D3}");

class TPayrollMenuXML {
public:
    // Fills the bar: the system menu, then the program's menus.
    static void New(IXMLMenubarType& bar);
};
