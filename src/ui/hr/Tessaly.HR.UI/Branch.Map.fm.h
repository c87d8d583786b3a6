#pragma once
// The branch editor (code, description, active, default, its map position
// and radius) and the map dialog its "Map" button opens: the place shown on
// the map view, searched by address or picked by a click; "Confirm" writes
// the place into the branch's "GeoCoordinate", "Cancel" writes nothing. The
// map object lives with the editor, so the last place survives between
// openings.

#include <QtWidgets/QDialog>
#include <functional>
#include <memory>

#include "HR.CodeTable.Forms.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TMap;
class TMapPlacePane;
class TMapView;

// Writes a picked place back (into the branch record's field).
using TGeoCoordinatePersist = std::function<void(double latitude, double longitude)>;

class TfmBranchMap : public QDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmBranchMap(QWidget* owner = nullptr);
    TfmBranchMap(QWidget* owner, const QString& coordinate, TGeoCoordinatePersist persist, std::shared_ptr<TMap> map);

    TMapPlacePane* Pane() const { return FPane; }
    TMapView* MapView() const;
    QPlainTextEdit* AddressBox() const;
    QLabel* CoordinateLabel() const;
    QLabel* AddressLabel() const;
    // "Search": the address box's place, when it holds an address.
    void Search();
    // A click on the map at a point.
    void PickPoint(double latitude, double longitude);
    // "Confirm": hands the map object's place to the persister.
    void Confirm();

private:
    TGeoCoordinatePersist FPersist;
    std::shared_ptr<TMap> FMap;
    TMapPlacePane* FPane;
};

class TEF_Branch final : public THRCodeTableEntry {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_Branch(QWidget* owner = nullptr);
    void BindEditors(TEntryFormBinder& binder) override;
    QLineEdit* CoordinateEdit() const { return FCoordinate; }
    QPushButton* MapButton() const { return FMapButton; }
    const std::shared_ptr<TMap>& Map() const { return FMap; }
    // The dialog over the record's position; the caller shows it.
    std::unique_ptr<TfmBranchMap> NewMapDialog();

private:
    void OpenMap();
    QLineEdit* FCoordinate;
    QLineEdit* FRadius;
    QPushButton* FMapButton;
    TEntryFormBinder* FBinder = nullptr;
    std::shared_ptr<TMap> FMap;
};
