#pragma once
// The form of ANVIZ: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmANVIZ final : public TfmAttendanceTerminal {
public:
    explicit TfmANVIZ(QWidget* owner = nullptr);
};
