/*
 * Each binding pairs a widget property with a getter and an optional setter. Bind connects the
 * property's change signal to WidgetChanged, which finds the widget's bindings through sender().
 * Show and WidgetChanged share FShowing, so that a value coming from the model is not written back
 * to it.
 */
#include "Property.Binder.h"

#include <QtCore/QMetaProperty>

#include "Dialog.Service.h"
#include "Errors.h"

TPropertyBinder::TPropertyBinder(QObject* parent)
    : QObject(parent)
{
}

void TPropertyBinder::Bind(QObject* widget, const QByteArray& property, TGetter get, TSetter set)
{
    const QMetaObject* meta = widget->metaObject();
    QMetaProperty prop = property.isEmpty() ? meta->userProperty() : meta->property(meta->indexOfProperty(property.constData()));
    TESSALY_ASSERT(prop.isValid(), "Property binder: the widget has no such property");
    FBindings.push_back({ widget, QByteArray(prop.name()), std::move(get), std::move(set) });
    // The binding holds a raw pointer, so it must go when its widget does.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        std::erase_if(FBindings, [widget](const TBinding& b) { return b.Widget == widget; });
    });
    if (FBindings.back().Set && prop.hasNotifySignal()) {
        const int slot = metaObject()->indexOfSlot("WidgetChanged()");
        QObject::connect(widget, prop.notifySignal(), this, metaObject()->method(slot));
    }
    Show(FBindings.back());
}

void TPropertyBinder::Show(const TBinding& b)
{
    // setProperty can emit the change signal at once; WidgetChanged returns early while this flag
    // is set.
    FShowing = true;
    b.Widget->setProperty(b.Property.constData(), b.Get());
    FShowing = false;
}

void TPropertyBinder::Refresh()
{
    for (const auto& b : FBindings)
        Show(b);
}

void TPropertyBinder::WidgetChanged()
{
    if (FShowing)
        return;
    QObject* widget = sender();
    for (const auto& b : FBindings) {
        // A widget may have several bindings, and a change to one property writes back all that
        // have a setter.
        if (b.Widget != widget || !b.Set)
            continue;
        try {
            b.Set(widget->property(b.Property.constData()));
        } catch (const std::exception& e) {
            TDialogs::ShowException(e);
            Show(b);
        }
    }
}
