#pragma once
// Stand-ins of the two loan report parameter forms: each keeps the codes a
// drop gave each of its lookup filters. Their class names are what the drop
// targets are named by.

#include <QtCore/QMap>
#include <QtWidgets/QWidget>

#include "DragDrop.h"

class THRTestLoanReportForm : public QWidget, public IDropTarget_SetLookupValue {
public:
    explicit THRTestLoanReportForm(const QString& name) { setObjectName(name); }
    void SetLookupValue(const QString& lookupName, const QStringList& values) override { Filters[lookupName] = values; }
    QMap<QString, QStringList> Filters;
};

class TPF_Loan_Repayment_History : public THRTestLoanReportForm {
    Q_OBJECT
public:
    TPF_Loan_Repayment_History()
        : THRTestLoanReportForm(QStringLiteral("PF_Loan_Repayment_History"))
    {
    }
};

class TPF_Loan_Repayment_Schedule : public THRTestLoanReportForm {
    Q_OBJECT
public:
    TPF_Loan_Repayment_Schedule()
        : THRTestLoanReportForm(QStringLiteral("PF_Loan_Repayment_Schedule"))
    {
    }
};
