#pragma once
// The program's tables of which package serves which name, registered before
// main runs; the first request for a name loads its package. A package's
// lists are its names files (<Unit>.Names.inc in its folder, which its own
// registration compiles too); the functions below hand them to the tests that
// load each package by them.

#include <QtCore/QString>
#include <vector>

// The pay-run SQL loaders served by "Tessaly.Payroll.Loader.MY.bpl", in
// registration order.
const std::vector<QString>& PayrollLoaderSQLMYNames();

// The load-info queries and contribution flags served by
// "Tessaly.Payroll.da.bpl", in registration order.
const std::vector<QString>& PayrollPaySheetDataItemNames();

// The master client modules served by "Tessaly.Payroll.DSC.bpl" and the
// master-data bindings served by "Tessaly.Payroll.OPF.bpl", in registration
// order.
const std::vector<QString>& PayrollMasterClientModuleNames();
const std::vector<QString>& PayrollMasterBindingNames();

// The client modules and bindings of payroll transactions, run records,
// year-end documents, pay sheets and the acceptable dates, served by
// "Tessaly.Payroll.DSC.bpl" and "Tessaly.Payroll.OPF.bpl", in registration
// order.
const std::vector<QString>& PayrollTransClientModuleNames();
const std::vector<QString>& PayrollTransBindingNames();

// The year-to-date and to-date queries served by "Tessaly.Payroll.da.bpl",
// in registration order.
const std::vector<QString>& PayrollYTDDataItemNames();

// The master-data business objects served by "Tessaly.PayrollBO.impl.bpl", in
// registration order.
const std::vector<QString>& PayrollMasterBONames();
// The overtime and leave items served by the same package, in registration
// order.
const std::vector<QString>& PayrollTimeItemBONames();
// The pay-run request, run headers and documents of runs and the year end:
// client modules, bindings and business objects.
const std::vector<QString>& PayrollPayRunBindingNames();
const std::vector<QString>& PayrollPayRunBONames();
// The pay items of the quantity and payment kinds served by
// "Tessaly.PayrollBO.impl.bpl", in registration order.
const std::vector<QString>& PayrollItemBONames();
// The pay sheets of the 2009 and 2012 layouts and their details, served by
// the same package, in registration order.
std::vector<QString> PayrollPaySheetBONames();

// The HR client modules served by "Tessaly.HR.DSC.bpl" and the HR bindings
// served by "Tessaly.HR.OPF.bpl", in registration order.
const std::vector<QString>& HRClientModuleNames();
const std::vector<QString>& HRBindingNames();

// The HR business objects served by "Tessaly.HRBO.impl.bpl", in registration
// order.
const std::vector<QString>& HRBONames();
// The business objects of the HR entry screens, served by
// "Tessaly.HRBO.UI.impl.bpl".
const std::vector<QString>& HRBOUINames();
// The business objects of the payroll screens (master data, the pay
// sheet's claim row, the opening balances), served by
// "Tessaly.PayrollBO.UI.impl.bpl".
const std::vector<QString>& PayrollBOUINames();

// The client modules, bindings and business objects of the store of
// customisation objects (user scripts and the objects filing them), served
// by "Tessaly.System.DIY.DSC.bpl", "Tessaly.System.DIY.OPF.bpl" and
// "Tessaly.System.DIY.BO.bpl".
const std::vector<QString>& SystemDIYClientModuleNames();
const std::vector<QString>& SystemDIYBindingNames();
const std::vector<QString>& SystemDIYBONames();

// The leave client modules served by "Tessaly.Leave.DSC.bpl", the leave
// bindings served by "Tessaly.Leave.OPF.bpl" and the leave business objects
// served by "Tessaly.LeaveBO.impl.bpl", in registration order.
const std::vector<QString>& LeaveClientModuleNames();
const std::vector<QString>& LeaveBindingNames();
const std::vector<QString>& LeaveBONames();
// The leave objects of the entry screens, served by
// "Tessaly.LeaveBO.UI.impl.bpl".
const std::vector<QString>& LeaveBOUINames();

// The attendance client modules served by "Tessaly.TA.DSC.bpl", the
// attendance bindings served by "Tessaly.TA.OPF.bpl" and the attendance
// business objects served by "Tessaly.TABO.impl.bpl", in registration order.
const std::vector<QString>& TAClientModuleNames();
const std::vector<QString>& TABindingNames();
const std::vector<QString>& TABONames();
// The business objects of the attendance screens, served by
// "Tessaly.TABO.UI.impl.bpl".
const std::vector<QString>& TABOUINames();

// The client module and binding of the document-number sets, served by
// "Tessaly.System.DocNo.DSC.bpl" and "Tessaly.System.DocNo.OPF.bpl".
const std::vector<QString>& SystemDocNoClientModuleNames();
const std::vector<QString>& SystemDocNoBindingNames();

// The payroll report data processors served by "Tessaly.Payroll.DP.bpl", in
// registration order.
const std::vector<QString>& PayrollDataProcessorNames();
// The transaction listings the same package serves, in their own
// registration order.
const std::vector<QString>& PayrollTransDataProcessorNames();

// The packages the program loads at start-up: the customisation catalogs,
// whose registrations must exist before any screen or server module asks.
const std::vector<QString>& StartUpPackageNames();
// Loads them, as the program does before it opens a company.
void LoadStartUpPackages();

// The HR report data processors served by "Tessaly.HR.DP.bpl", in
// registration order.
const std::vector<QString>& HRDataProcessorNames();

// The leave report data processors served by "Tessaly.Leave.DP.bpl", in
// registration order.
const std::vector<QString>& LeaveDataProcessorNames();

// The attendance report data processors served by "Tessaly.TA.DP.bpl", in
// registration order.
const std::vector<QString>& TADataProcessorNames();

// The screen side's name tables, in registration order: forms and report
// parameter providers of every screen package, the employee entry's
// decorator, the grid-column creators and the drag-and-drop actions (one
// list per registration, each with its own add-on).
struct TScreenNameList {
    const char* Unit;
    QString Kind; // a PackageKind
    QString PackageFileName;
    std::vector<QString> Names;
};
const std::vector<TScreenNameList>& ScreenNameLists();

// The codes of the date-range refusals that the client hands to the
// acceptable-date handler: the names of their messages.
const std::vector<QString>& AllowDateRefusalCodes();
