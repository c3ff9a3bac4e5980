#pragma once

class QObject;

// Connects the slots of object named "on_<child name>_<signal>" to that
// signal of the child (object itself included) of that name, as
// QMetaObject::connectSlotsByName does: the same connections, in the same
// order, the same warnings. The children are looked up by name once,
// instead of every child's name for every slot.
void connectSlotsByName(QObject* object);
