#pragma once
// Tiles in groups (the open pages: the current year, the other years): each
// group a caption over its tiles, each tile a picture, a caption and the
// information entries its creator gave (those flagged 1 shown under the
// caption, the others carried for the controller). The groups come from a
// creator when the view is filled; what the user does with the tiles
// (selects, opens, asks for the menu) goes to a controller.

#include <QtWidgets/QWidget>
#include <vector>

#include "Intf.h"

class QLabel;
class QListWidget;
class QMenu;
class QVBoxLayout;

struct TGroupInfoItem {
    QString Name;
    QString Text;
    int Flag = 0;
};

struct TGroupItem {
    int Kind = 0;
    QString Caption;
    QString Picture;
    std::vector<TGroupInfoItem> Info;
    // The text of the entry of a name, empty when the tile has none.
    QString InfoText(const QString& name) const;
};

// A count as a tile says it: "1 transaction", "5 transactions".
QString GroupCountText(int count, const QString& one, const QString& many);

struct TGroup {
    QString Caption;
    std::vector<TGroupItem> Items;
};
using TGroups = std::vector<TGroup>;

class IGroupsCreator : public virtual IInterface {
public:
    virtual TGroups CreateGroups() = 0;
};
using IGroupsCreatorPtr = std::shared_ptr<IGroupsCreator>;

// The tiles selected: the tiles themselves, in the order of the groups.
using TGroupSelection = std::vector<const TGroupItem*>;

class IGroupArrangeController : public virtual IInterface {
public:
    virtual bool CanEdit(const TGroupItem& item) = 0;
    virtual void EditItem(const TGroupItem& item, const QString& text) = 0;
    virtual void DeleteItem(const TGroupItem& item) = 0;
    virtual void SelectedItem(const TGroupSelection& selection) = 0;
    virtual void OpenItem(const TGroupItem& item) = 0;
    // Fills the menu of a right click; show false keeps it hidden.
    virtual void GetPopupMenu(const TGroupSelection& selection, QMenu& menu, bool& show) = 0;
};
using IGroupArrangeControllerPtr = std::shared_ptr<IGroupArrangeController>;

class TGroupArrangeView : public QWidget {
    Q_OBJECT
public:
    explicit TGroupArrangeView(QWidget* parent = nullptr);

    void SetController(IGroupArrangeControllerPtr controller) { FController = std::move(controller); }
    // Asks the creator for the groups and shows them.
    void Fill(IGroupsCreator& creator);
    const TGroups& Groups() const { return FGroups; }
    TGroupSelection Selection() const;
    // Selects the tile of a group (adding it to the selection or not), as a
    // click does.
    void Select(int group, int item, bool add = false);
    // Opens a tile, as a double click does.
    void Open(int group, int item);
    // The menu a right click on the selection shows (filled by the
    // controller), and whether it is shown.
    bool PopupMenu(QMenu& menu);
    QListWidget* GroupList(int group) const;
    QLabel* GroupCaption(int group) const;

private:
    void SelectionChanged(QListWidget* list);
    IGroupArrangeControllerPtr FController;
    TGroups FGroups;
    QVBoxLayout* FLayout;
    std::vector<std::pair<QLabel*, QListWidget*>> FViews;
    bool FSelecting = false;
};

// The open pages' frame: a white page whose layout starts with the grey
// title band; answers the band for the page to keep.
QLabel* GroupArrangePageTitle(QWidget* page, QVBoxLayout* layout, const QString& text);
