/*
 * Enters the employee and loan document types in the document-type registry when a namespace-scope
 * object is constructed at load, and takes them out again when that object is destroyed.
 */
#include "Payroll.DocType.h"

#include "App.DocType.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ResStr.Menu.h"

void RegisterPayrollDocTypes()
{
    const QString group = LoadResString(rc_HumanResource);
    TDocumentType_Provider::Register(QString::fromUtf16(dt_Employee), QString::fromUtf16(dt_Employee_ID), group, LoadResString(rc_DocType_Employee),
        QString::fromUtf16(ar_Maintain_Employee));
    TDocumentType_Provider::Register(QString::fromUtf16(dt_Loan), QString::fromUtf16(dt_Loan_ID), group, LoadResString(rc_DocType_Loan),
        QString::fromUtf16(ar_Maintain_Loan));
}

void UnRegisterPayrollDocTypes()
{
    // Removal goes by the same codes as registration, so a type added above needs its own line
    // here too.
    TDocumentType_Provider::UnRegister(QString::fromUtf16(dt_Employee));
    TDocumentType_Provider::UnRegister(QString::fromUtf16(dt_Loan));
}

namespace {
class TPayrollDocTypeRegistrar {
public:
    TPayrollDocTypeRegistrar() { RegisterPayrollDocTypes(); }
    ~TPayrollDocTypeRegistrar() { UnRegisterPayrollDocTypes(); }
};
const TPayrollDocTypeRegistrar kPayrollDocTypeRegistrar;
} // namespace
