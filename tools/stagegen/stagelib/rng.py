"""A small seeded generator of our own (xorshift64*), so the output never depends on the random
module of a Python version."""

MASK = (1 << 64) - 1


def seed_of(text):
    """FNV-1a of the text: the same seed for the same name on every machine."""
    h = 0xcbf29ce484222325
    for byte in text.encode():
        h ^= byte
        h = (h * 0x100000001b3) & MASK
    return h or 1


class Rng:
    def __init__(self, text):
        self.state = seed_of(text)

    def next(self):
        x = self.state
        x ^= (x >> 12)
        x ^= (x << 25) & MASK
        x ^= (x >> 27)
        self.state = x
        return (x * 0x2545F4914F6CDD1D) & MASK

    def below(self, n):
        """An integer in [0, n)."""
        return (self.next() >> 11) % n if n > 0 else 0

    def chance(self, percent):
        return self.below(100) < percent

    def pick(self, items):
        return items[self.below(len(items))]

    def weighted(self, pairs):
        """One value of (value, weight) pairs, by weight."""
        total = sum(w for _, w in pairs)
        r = self.below(total)
        for value, w in pairs:
            if r < w:
                return value
            r -= w
        return pairs[-1][0]

    def uniform(self, lo, hi, step):
        """lo, lo + step, ... up to hi."""
        count = int(round((hi - lo) / step)) + 1
        return lo + step * self.below(count)
