/*
 * Defines the message constants that App.Shell.ResStr.h declares.
 */
#include "App.Shell.ResStr.h"

#define TESSALY_RESSTR_FILE "App.Shell.ResStr.inc"
#include "ResourceString.Define.h"
