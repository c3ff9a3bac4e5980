#pragma once

#include <QtGlobal>
#include <cstring>

// The data revision of a curve as its content: a 64-bit digest of the bits
// of every key and value and of the count. Curves carry no edit counter, and
// every edit road (drags, transforms, the point editor, undo) changes the
// points in place or replaces them; any changed bit changes the digest with
// near certainty. P is any point with double `key` and `value` members.
template <class P> quint64 curveFingerprint(const P* points, int count)
{
    // Two independent lanes keep the multiply chains short; the final mix
    // spreads every input bit over the result.
    const quint64 k1 = 0x9E3779B97F4A7C15ull;
    const quint64 k2 = 0xC2B2AE3D27D4EB4Full;
    quint64 a = 0x243F6A8885A308D3ull ^ quint64(count);
    quint64 b = 0x13198A2E03707344ull;
    for (int i = 0; i < count; ++i) {
        quint64 key, value;
        std::memcpy(&key, &points[i].key, sizeof key);
        std::memcpy(&value, &points[i].value, sizeof value);
        a = (a ^ key) * k1;
        a ^= a >> 29;
        b = (b ^ value) * k2;
        b ^= b >> 31;
    }
    quint64 h = a ^ (b * k1) ^ quint64(count) * k2;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}
