#pragma once
// Named display formats of numbers. Each value format answers the pattern it
// formats with (read when asked, so a changed option shows at once); the
// format factory finds them by name.

#include <QtCore/QString>

#include "Catalog.h"
#include "Exact.h"

class TValueFormat : public TInterfacedObject {
public:
    virtual QString GetDisplayFormat() const = 0;
    QString FormatValue(const Exact& value) const;
};
using TValueFormatPtr = std::shared_ptr<TValueFormat>;

class TFormatFactory {
public:
    // The name the program's money format is registered under: a money
    // field (a decimal of two or four places) that names no format of its
    // own is shown by it (FieldDisplayFormat, DB.FieldDefs.h).
    static constexpr const char* MoneyFormat = "Money";

    // A name already registered raises EDuplicateKey.
    static void Register(const QString& name, const TValueFormatPtr& format);
    static void UnRegister(const QString& name);
    // The format of a name, or nothing.
    static TValueFormatPtr Find(const QString& name);
    // An amount as the program's money format shows it (",0.00" where the
    // program registered none).
    static QString MoneyText(const Exact& amount);
};
