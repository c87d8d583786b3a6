#pragma once
// The customisation points of the modules: what a company may customise
// (a registered form, a kind of user script), under an ID, with a caption and
// the properties the customisation editor offers, filed under named groups.
// Each module registers its points while its catalog package is loaded; the
// store is one for the whole program, so the editor lists every module's.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <map>
#include <memory>
#include <vector>

// A property of a customisation point.
class TDIYProperty {
public:
    virtual ~TDIYProperty() = default;
};
using TDIYPropertyPtr = std::shared_ptr<TDIYProperty>;

// Events of a customised form the user may attach scripts to, by the
// framework's event numbers.
class TDIYProperty_Event : public TDIYProperty {
public:
    explicit TDIYProperty_Event(std::vector<int> events)
        : FEvents(std::move(events))
    {
    }
    const std::vector<int>& Events() const { return FEvents; }

private:
    std::vector<int> FEvents;
};

// A user script of the point's kind (stored as a customisation object whose
// object ID is the point's ID), with what the module's hook hands a script
// of the kind (its inputs, in the hook's order) and the units such a script
// may name beyond the standard ones, by name with a text that stands for
// them when a script is checked (the entitlement processors name the
// policy of their leave group's line as "EntitlePolicy"). A kind whose
// scripts are themselves such a unit (the policies) names it in UnitName:
// its scripts are checked as that unit of a script that only names it.
class TDIYProperty_Script : public TDIYProperty {
public:
    struct TInput {
        QString Name;
        bool IsDataset = false;
    };
    TDIYProperty_Script() = default;
    TDIYProperty_Script(std::vector<TInput> inputs, std::map<QString, QString> units = {}, QString unitName = {})
        : FInputs(std::move(inputs))
        , FUnits(std::move(units))
        , FUnitName(std::move(unitName))
    {
    }
    const std::vector<TInput>& Inputs() const { return FInputs; }
    const std::map<QString, QString>& Units() const { return FUnits; }
    const QString& UnitName() const { return FUnitName; }

private:
    std::vector<TInput> FInputs;
    std::map<QString, QString> FUnits;
    QString FUnitName;
};

class TAppDIY {
public:
    TAppDIY(QString caption, std::vector<TDIYPropertyPtr> properties)
        : FCaption(std::move(caption))
        , FProperties(std::move(properties))
    {
    }
    const QString& Caption() const { return FCaption; }
    const std::vector<TDIYPropertyPtr>& Properties() const { return FProperties; }

private:
    QString FCaption;
    std::vector<TDIYPropertyPtr> FProperties;
};
using TAppDIYPtr = std::shared_ptr<TAppDIY>;

// Points by ID (without regard to case).
class TAppDIYCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion, an ID registered
    // twice raises EDuplicateKey.
    static void Register(const QStringList& ids, const std::vector<TAppDIYPtr>& items);
    static void UnRegister(const QStringList& ids);
    // The point of the ID, or nothing.
    static TAppDIYPtr Get(const QString& id);
    // The IDs registered, in registration order.
    static QStringList IDs();
    // The script property of the point of the ID (nothing when the ID is
    // no kind of user script).
    static std::shared_ptr<const TDIYProperty_Script> ScriptOf(const QString& id);
    // The IDs of the kinds of user script, in registration order.
    static QStringList ScriptIDs();
};

// Groups of points by name: a group holds the IDs registered under it, in
// order; a group name may be registered again with more IDs.
class TAppDIYGroup {
public:
    // Parallel lists: the group of each ID.
    static void Register(const QStringList& groups, const QStringList& ids);
    // Removes the IDs from their groups; a group left empty goes.
    static void UnRegister(const QStringList& ids);
    static QStringList Groups();
    static QStringList IDsOf(const QString& group);
    // The group an ID is filed under (empty: none).
    static QString GroupOf(const QString& id);
};

// The forms that show the fields a company added to a table: a form ID (exact
// text) and the table whose added fields it shows. The customisation package
// of a form decorates it with those fields when it opens.
class TDIYFactoryCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion, a form registered
    // twice raises EDuplicateKey.
    static void Register(const QStringList& formIds, const QStringList& tables);
    static void UnRegister(const QStringList& formIds);
    // The table of the form, or an empty text.
    static QString Get(const QString& formId);
};

// Who may write the company's scripts: the holder of the right that keeps
// them all (the Scripts screen's), and, for a script filed under a kind, the
// holder of the right of the screen that saves such scripts with its own
// record (a payment method's net-pay rounding, a leave group's entitlement).
// The program registers the rights with its list of rights; a script filed
// under no kind, or under a kind no right is registered for, is written only
// by the holder of the first.
class TDIYScriptRights {
public:
    static void SetMaintainAll(const QString& right);
    static void RegisterKind(const QString& kind, const QString& right);
    static void UnRegisterKind(const QString& kind);
    static QString MaintainAll();
    // The right registered for the kind (an object ID, any case); empty
    // when none is.
    static QString RightOf(const QString& kind);
    // The right that keeps them all, then each kind's, each once.
    static QStringList Writers();
    // Every kind registered (upper case) with its right.
    static std::vector<std::pair<QString, QString>> Kinds();
};
