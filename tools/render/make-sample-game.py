#!/usr/bin/env python3
"""Writes a plausible-looking game record for pictures of the board: corner openings, then
moves near the action on the third and fourth lines, captures played out, no self-atari.
It is a made-up game, not a real one.  usage: make-sample-game.py SIZE MOVES SEED > game.sgf"""
import random
import sys

size, moves, seed = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
rng = random.Random(seed)
board = {}


def neighbours(p):
    c, r = p
    for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if 0 <= c + dc < size and 0 <= r + dr < size:
            yield (c + dc, r + dr)


def group(p):
    colour, seen, todo, libs = board[p], {p}, [p], set()
    while todo:
        q = todo.pop()
        for n in neighbours(q):
            if n not in board:
                libs.add(n)
            elif board[n] == colour and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen, libs


def play(p, colour):
    board[p] = colour
    for n in neighbours(p):
        if n in board and board[n] != colour:
            stones, libs = group(n)
            if not libs:
                for s in stones:
                    del board[s]
    return len(group(p)[1])


def score(p, colour, last):
    if p in board:
        return None
    saved = dict(board)
    libs = play(p, colour)
    captured = len(saved) + 1 - len(board)
    board.clear()
    board.update(saved)
    if libs <= 1 and not captured:
        return None
    own = [n for n in neighbours(p) if board.get(n) == colour]
    if own and len(own) == sum(1 for _ in neighbours(p)):
        return None  # never fill an own eye
    line = min(p[0], p[1], size - 1 - p[0], size - 1 - p[1])
    s = {0: -6, 1: -1.5, 2: 2, 3: 2}.get(line, 0.5)
    near = [q for q in board if abs(q[0] - p[0]) + abs(q[1] - p[1]) <= 3]
    s += min(len(near), 4) * 0.8
    if last and abs(last[0] - p[0]) <= 2 and abs(last[1] - p[1]) <= 2:
        s += 2.5
    s += captured * 4 + (libs >= 3) * 1.5 - len(own) * 0.7 + rng.random() * 3
    return s


letters = "abcdefghijklmnopqrs"
record, colour, last = [], 1, None
corner = 3 if size >= 13 else 2
openings = [(size - 1 - corner, corner), (corner, size - 1 - corner), (size - 1 - corner, size - 1 - corner), (corner, corner)]
for i in range(moves):
    if i < 4 and size >= 13:
        p = openings[i]
    else:
        options = [(score((c, r), colour, last), (c, r)) for c in range(size) for r in range(size)]
        options = [o for o in options if o[0] is not None]
        if not options:
            break
        p = max(options)[1]
    play(p, colour)
    record.append(";%s[%s%s]" % ("B" if colour == 1 else "W", letters[p[0]], letters[p[1]]))
    colour, last = 3 - colour, p

print("(;GM[1]FF[4]CA[UTF-8]SZ[%d]KM[7.5]PB[黑方]PW[白方]GN[示例对局]C[A made-up game for pictures of the board.]" % size)
for i in range(0, len(record), 10):
    print("".join(record[i:i + 10]))
print(")")
