/*
 * Turns the message list that App.ResStr.h declares into definitions.
 */
#include "App.ResStr.h"

#define TESSALY_RESSTR_FILE "App.ResStr.inc"
#include "ResourceString.Define.h"
