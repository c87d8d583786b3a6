#pragma once
// "Map": the place of a traveller's location, a branch's place (its
// coordinate, radius and description), an address looked up, or any point
// clicked on the map, with a description and the radius round it drawn on
// the map. The dialog works on the map object it is given; the caller
// reads Coordinate, Description and Radius after OK, and a coordinate
// persister, when given, has the point written at "Confirm". Cancel writes
// nothing. When the lookup service is refused or down, a click still sets
// the coordinate and the address label says the lookup is unavailable.

#include <QtWidgets/QDialog>
#include <functional>
#include <memory>

#include "DataSnap.Session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TLookupEdit;
class TMap;
class TMapPlacePane;

// Writes a confirmed point where its caller keeps it (a row's field).
using TCoordinatePersist = std::function<void(double latitude, double longitude)>;

class TfmLocation : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmLocation(QWidget* owner = nullptr);

    // The map object the dialog shows and moves; runs the set-up.
    void SetMap(std::shared_ptr<TMap> map);
    void SetDescription(const QString& value);
    void SetRadius(int value);
    void SetCoordinatePersist(TCoordinatePersist persist) { FPersist = std::move(persist); }
    QString Coordinate() const;
    QString Description() const;
    int Radius() const;

    // 0 "Branch", 1 "Custom".
    void SetGPSType(int type);
    // A branch chosen: its radius, description and place.
    void ChooseBranch(const QString& code);
    TMapPlacePane* Pane() const { return FPane; }
    QComboBox* GPSType() const { return FGPSType; }
    TLookupEdit* Branch() const { return FBranch; }
    // "Confirm": the point through the persister, then OK.
    void Confirm();

private:
    void ShowAddress();
    std::shared_ptr<TMap> FMap;
    TCoordinatePersist FPersist;
    QComboBox* FGPSType;
    QLabel* FBranchCaption;
    TLookupEdit* FBranch;
    QSpinBox* FRadius;
    QLineEdit* FDescription;
    TMapPlacePane* FPane = nullptr;
};
