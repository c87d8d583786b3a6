#pragma once
// The upgrade chain as the program carries it: for every version n from
// First to Last either a script named n (resources of type
// VESK_DEFINITION_FIREBIRD, the engine's script dialect) or a code step
// (type VESK_DEFINITION_APP: a JSON object naming the package, its routine
// and the scripts handed to it), never both; and the scripts code steps run
// ("n.META" changes the schema, "n.VERSION" records the version).

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

struct TUpgradeCodeStep {
    QString Package;
    QString Method;
    QStringList Params;
};

class TUpgradeResource {
public:
    static constexpr int First = 2;
    static constexpr int Last = 130;

    // The text of the script of the name, its byte-order mark dropped;
    // nothing when the program has no such script.
    static std::optional<QString> Script(const QString& name);
    // The code step of version n; nothing when n is a script step.
    static std::optional<TUpgradeCodeStep> CodeStep(int n);
};
