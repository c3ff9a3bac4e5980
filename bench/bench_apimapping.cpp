// Reading an API mapping table into the service's two curve-name tables:
// the file's text decoded and its entries joined to tables that already hold
// a thousand names, as the helper's "API Mapping Table" button does.
//   bench_apimapping [entries] [runs] [--quick]
// 100,000 entries (about 2.6 MB, within the 4 MiB a table file may have), 5
// runs; --quick reads 10,000 entries 3 times. The thread's CPU time is
// printed beside the wall time, which a loaded machine stretches.
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <cstdio>
#include <ctime>

#include "autoprocess/apimappingtable.h"

#include "benchsupport.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QVector<int> sizes =
        benchNumbers(benchArguments(argc, argv), {100000, 5}, {10000, 3}, {1, 1});
    const int entries = sizes[0];
    QByteArray text = "API Mapping Table\r\n";
    for (int i = 0; i < entries; ++i)
        text += "E" + QByteArray::number(i % 97) + "-" + QByteArray::number(i) + ",SERVICE_" +
                QByteArray::number(i) + "_S1\r\n";
    QJsonObject startApi, startLocal;
    for (int i = 0; i < 1000; ++i) {
        startApi.insert(QStringLiteral("OLD_%1").arg(i), QStringLiteral("Old-%1").arg(i));
        startLocal.insert(QStringLiteral("Old-%1").arg(i), QStringLiteral("OLD_%1").arg(i));
    }
    int names = 0;
    QVector<double> cpu;
    const double ms = medianMs(sizes[1], [&] {
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        QJsonObject apiToLocal = startApi;
        QJsonObject localToApi = startLocal;
        ApiMappingTable::addTo(ApiMappingTable::decode(text).entries, &apiToLocal, &localToApi);
        names = apiToLocal.size();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        cpu.append((end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    });
    cpu.removeFirst(); // the warm-up
    if (names != entries + 1000)
        std::fprintf(stderr, "bench_apimapping: %d names in the table, not %d\n", names,
                     entries + 1000);
    std::printf("apimapping.read_%d_entries_ms: %.1f ms (%.1f ms of thread CPU time, %.1f MB of "
                "text)\n",
                entries, ms, median(cpu), text.size() / 1e6);
    return 0;
}
