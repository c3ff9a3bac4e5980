#include "rework/reworkhost.h"

ReworkHost::ReworkHost(QObject* parent) : QObject(parent) {}
