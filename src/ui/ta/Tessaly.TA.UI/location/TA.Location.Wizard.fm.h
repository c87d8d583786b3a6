#pragma once
// "Traveller Location Wizard": gives many travellers one or more places for
// a pattern of dates of one year in one run: by months (weeks of the month,
// days of the week), by days of the month, by weeks of the year, or custom
// dates, from today on (1 January of a later year). Every place row is
// offered for every date the pattern covers; a row without a coordinate is
// the map's origin "0, 0". The places are appended to each employee's
// locations, all employees in one transaction: a refusal half-way leaves
// every traveller's places as they were.

#include <QtWidgets/QDialog>
#include <memory>

#include "DateTime.h"

class QListWidget;
class QTableWidget;
class TMap;
class TTASchedulePatterns;

class TfmLocationWizard : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLocationWizard(QWidget* owner = nullptr);
    ~TfmLocationWizard() override;

    Q_INVOKABLE void SetYear(int value);
    Q_INVOKABLE void SetEmployees(const QStringList& value);
    const QStringList& Employees() const { return FEmployees; }

    // 0 "By Months", 1 "By Days of Month", 2 "By Weeks", 3 "Custom".
    void SetOption(int option);
    TTASchedulePatterns* Patterns() const { return FPatterns; }
    QTableWidget* Places() const { return FPlaces; }
    // A place row (radius 60 when none is given).
    void AddPlace(const QString& coordinate = QString(), const QString& description = QString(), int radius = 60);
    // "Map" on the focused place row.
    void ShowCoordinate();
    // "Process": the places of the pattern for every traveller, then the
    // dialog closes (Cancel, as the run is written already).
    void Process();
    const std::shared_ptr<TMap>& Map() const { return FMap; }

private:
    void SetUp();
    int FYear = 0;
    QStringList FEmployees;
    bool FEmployeesSet = false;
    std::shared_ptr<TMap> FMap;
    QListWidget* FOptions;
    TTASchedulePatterns* FPatterns;
    QTableWidget* FPlaces;
};
