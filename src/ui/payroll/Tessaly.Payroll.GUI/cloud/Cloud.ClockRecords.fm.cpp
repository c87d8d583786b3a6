/*
 * Shows the clock log pairs of a synchronisation in a read-only grid under a line that names their
 * period. The constructor builds the label and an empty grid; each Load rewrites the label and
 * then gives the grid a new model over the first data set.
 */
#include "Cloud.ClockRecords.fm.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "Grid.View.h"

TfmCloudClockRecords::TfmCloudClockRecords(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmCloudClockRecords"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    FPeriod = new QLabel(QStringLiteral("No clock records have been synchronised yet."), this);
    FPeriod->setObjectName(QStringLiteral("lbPeriod"));
    layout->addWidget(FPeriod);
    FGrid = new TGridView(this);
    FGrid->setObjectName(QStringLiteral("gvLogPairs"));
    layout->addWidget(FGrid, 1);
}

void TfmCloudClockRecords::Load(const TTimeAttendanceDataSets& dataSets, const std::array<TDateTime, 2>& dates)
{
    const QString to = dates[1].ToDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    FPeriod->setText(dates[0].IsNull() ? QStringLiteral("Clock records up to %1").arg(to)
                                       : QStringLiteral("Clock records from %1 to %2").arg(dates[0].ToDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")), to));
    // Without a first data set only the period text changes.
    if (!dataSets[0])
        return;
    // On the first Load this deletes a null pointer, which does nothing; later it drops the
    // previous load's model.
    delete FModel;
    FModel = new TDataSetGridModel(dataSets[0], this);
    TGridColumns columns;
    for (TGridColumn c : TDataSetGridModel::ColumnsOf(*dataSets[0]))
        if (QStringList { "Employee", "TransDate", "ActualInTime", "ActualOutTime", "AdjInTime", "AdjOutTime", "BreakTime", "Remark" }.contains(c.FieldName,
                Qt::CaseInsensitive))
            columns.push_back(c);
    // A data set with none of the listed fields shows all its columns.
    FModel->SetColumns(columns.empty() ? TDataSetGridModel::ColumnsOf(*dataSets[0]) : columns);
    FModel->SetReadOnly(true);
    FGrid->SetModel(FModel);
    FGrid->SetColumnsFitWidth(true);
}
