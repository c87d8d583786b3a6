#pragma once

#include <QtCore/QString>

// The digits of a mobile number without the country code: "+60 12-345 6789"
// becomes "0123456789".
QString RemoveMobileCountryCode(const QString& number);
