/*
 * Marks the amount columns of two client modules with the payroll-value metadata. In both, the
 * base class sets up the dataset first; the opening balances then add columns named by the
 * server's properties to six fixed ones.
 */
#include "Payroll.Processor.DSC.h"

#include <QtCore/QRegularExpression>

#include "Payroll.DSC.h"

void TDataSnapClient_Tax_Receipt::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("PCB_Amount"), kMetadataPayrollValue);
    TMetadataToField::Makeup(dataSet, QStringLiteral("CP38_Amount"), kMetadataPayrollValue);
}

void TDataSnapClient_OpeningPayrollTrans::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    for (const char* field : { "WP", "AP", "EW", "EA", "PC", "PA" })
        TMetadataToField::Makeup(dataSet, QLatin1String(field), kMetadataPayrollValue);
    for (const char* list : { "TA_Fields", "TD_Fields" })
        for (const auto& p : Properties())
            if (p.Name.compare(QLatin1String(list), Qt::CaseInsensitive) == 0 && !p.Value.IsNull()) {
                const QString lines = QString::fromUtf8(QByteArray::fromBase64(p.Value.AsString().toLatin1()));
                // Either line ending is accepted and blank lines are dropped. The column name is
                // the text before the first '=': "X1=7" gives X1, and a line without '=' is taken
                // whole.
                for (const QString& line : lines.split(QRegularExpression(QStringLiteral("\r\n|\n")), Qt::SkipEmptyParts))
                    TMetadataToField::Makeup(dataSet, line.section(u'=', 0, 0), kMetadataPayrollValue);
            }
}
