/*
 * Keeps the four parts of a report's wiring as given, unchecked, and hands the setup out through a
 * shared interface pointer.
 */
#include "Report.Setup.h"

TReportSetup::TReportSetup(QString paramForm, QString dataForm, QString dataProcessor, QString reportID)
    : FParamForm(std::move(paramForm))
    , FDataForm(std::move(dataForm))
    , FDataProcessor(std::move(dataProcessor))
    , FReportID(std::move(reportID))
{
}

IReportSetupPtr TReportSetup::New(const QString& paramForm, const QString& dataForm, const QString& dataProcessor, const QString& reportID)
{
    return std::make_shared<TReportSetup>(paramForm, dataForm, dataProcessor, reportID);
}

// An empty part keeps its place: "P", "", "X" and "R" give "P||X|R".
QString TReportSetup::Text(const IReportSetup& setup)
{
    return QStringList { setup.ParamFormID(), setup.DataFormID(), setup.DataProcessorID(), setup.ReportID() }.join(u'|');
}
