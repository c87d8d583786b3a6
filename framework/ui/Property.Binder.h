#pragma once
// Keeps widget properties and model values in step: each binding reads a
// value from the model into a property of a widget (its user property when no
// name is given: a line edit's text, a check box's state, ...) and writes the
// property back into the model whenever the widget announces a change. A
// value the model refuses (it raises) is shown through the dialog service and
// the widget shows the model's value again.

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <functional>
#include <vector>

class TPropertyBinder : public QObject {
    Q_OBJECT
public:
    using TGetter = std::function<QVariant()>;
    using TSetter = std::function<void(const QVariant&)>;

    explicit TPropertyBinder(QObject* parent = nullptr);

    // Binds the property (the widget's user property when empty) and shows
    // the model's value at once. A property without a change signal, or an
    // absent setter, is shown only.
    void Bind(QObject* widget, const QByteArray& property, TGetter get, TSetter set = nullptr);
    // Shows every model value again (after the model changed underneath).
    void Refresh();
    int Count() const { return int(FBindings.size()); }

private slots:
    void WidgetChanged();

private:
    struct TBinding {
        QObject* Widget;
        QByteArray Property;
        TGetter Get;
        TSetter Set;
    };
    void Show(const TBinding& b);
    std::vector<TBinding> FBindings;
    bool FShowing = false;
};
