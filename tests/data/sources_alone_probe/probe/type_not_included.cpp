// A type of ours that only a batch-mate included.
#include <QString>

QString describe(const CurveTags& tags)
{
    return tags.name();
}
