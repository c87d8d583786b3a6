#pragma once
// The program's screens on the scenario company, offscreen at the capture
// size (TOffscreenKit::CaptureSize, 1280x800), as documents of the company
// (kept by it and closed with it). Pictures are the offscreen kit's:
// TOffscreenKit::SavePng(screen, name) writes build/screenshots/<name>.png
// and raises on a blank capture. Look at every picture written.

#include <QtCore/QString>

#include "Offscreen.Kit.h"

class QWidget;
class TScenarioCompany;

class TScenarioScreens {
public:
    // Runs a command of the program's command table as its menu item or
    // tile does ("{A98810CD-9158-4128-9356-0A209D7F2C34}", Maintain
    // Employee); answers the document it opened on the company, or nothing.
    // Raises with the command's message when it did not run.
    static QWidget* Run(const TScenarioCompany& company, const QString& command);
    // A form by its form ID, as a command opens it (TAppDocuments); raises
    // when no package of this build serves the ID.
    static QWidget* Open(const QString& formId);
};
