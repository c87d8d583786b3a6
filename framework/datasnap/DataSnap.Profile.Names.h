#pragma once
// What a screen names of the company profile's rules (DataSnap.ProfileRules.h):
// the right that guards the profile and the field that says why a service
// key did not open. Apart from the rules, so that a screen names them without
// the rules' side of the database.

// The company-profile command's id guards the profile, as a command's id
// guards the report it opens.
inline constexpr char16_t ar_Maintain_Company_Profile[] = u"{E0653098-62D0-4A0C-9CBB-B0FFA3AB497C}";

// The field a read of the profile fills when a stored service key does not
// open on this computer, saying why and which key file to copy.
inline constexpr char kProfileSecretNoticeField[] = "SecretNotice";
