#pragma once
// A report's wiring: the parameter form that asks for its values, the data
// form that shows what the data processor made, the data processor itself
// and the report group under which its templates are filed. Any part but
// the group may be empty: a parameter form may choose the rest itself, a
// data form may build its output without a processor, a caller may supply
// the parameters.

#include <QtCore/QString>

#include "Intf.h"

// The split a report gets unless its opener names another: a PDF per
// employee where its master has an "Employee" field; a master without one
// (a listing of employee records, a return of the month) is one document.
inline const QString kReportSplitByEmployee = QStringLiteral("Employee");

class IReportSetup : public virtual IInterface {
public:
    virtual QString ParamFormID() const = 0;
    virtual QString DataFormID() const = 0;
    virtual QString DataProcessorID() const = 0;
    virtual QString ReportID() const = 0;
    // A parameter form whose processor depends on what the user chose sets
    // it before the processor is made.
    virtual void SetDataProcessorID(const QString& id) = 0;
    // The field of the report's master that "Batch Export" splits by: one
    // PDF per value (kReportSplitByEmployee unless the opener names another).
    virtual QString SplitField() const = 0;
    virtual void SetSplitField(const QString& field) = 0;
};
using IReportSetupPtr = std::shared_ptr<IReportSetup>;

class TReportSetup : public TInterfacedObject, public virtual IReportSetup {
public:
    TReportSetup(QString paramForm, QString dataForm, QString dataProcessor, QString reportID);
    static IReportSetupPtr New(const QString& paramForm, const QString& dataForm, const QString& dataProcessor, const QString& reportID);

    QString ParamFormID() const override { return FParamForm; }
    QString DataFormID() const override { return FDataForm; }
    QString DataProcessorID() const override { return FDataProcessor; }
    QString ReportID() const override { return FReportID; }
    void SetDataProcessorID(const QString& id) override { FDataProcessor = id; }
    QString SplitField() const override { return FSplitField; }
    void SetSplitField(const QString& field) override { FSplitField = field; }

    // The four parts, in order, joined by "|" (what tests compare).
    static QString Text(const IReportSetup& setup);

private:
    QString FParamForm, FDataForm, FDataProcessor, FReportID;
    QString FSplitField = kReportSplitByEmployee;
};
