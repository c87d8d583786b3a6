#pragma once
// A widget tree as text, one line per widget, indented by depth: its class,
// its object name and what it says (the text of a button, label or edit, the
// title of a window, group or menu, the actions of a menu or menu bar), with
// "[hidden]" and "[disabled]" marks. An edit that masks what it holds
// (a password) says "[masked]", never its text. Qt's own helper widgets (named "qt_...")
// are left out. Tests compare screens by this text
// rather than by pixels.

#include <QtCore/QString>

class QWidget;

QString WidgetTreeText(const QWidget* root);
