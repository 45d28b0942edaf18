#!/usr/bin/python3
"""Writes the small stand-in of stage 1 that the whole-game stage run plays: eight short main sets
(run, a gap to jump, a key, an enemy, a star, the sign down to the underground, the end point) and
the underground set with its way back. Run from the repository root; the output is committed."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "templates", "StagePatternSet", "1")
GROUND_Y = -0.75  # tile centre; the top of the ground is at -0.5 (the screen shows y -1 to 1)
TILES = [-2.75 + 0.5 * i for i in range(12)]  # one set: 6 wide, under two screens
ON_GROUND = -0.3  # the centre of something half a tile tall standing on the ground


def terrain(look, gaps=()):
    out = []
    for i, x in enumerate(TILES):
        if i in gaps:
            out.append({"template": f"Objects/{look}/SinkenCliff", "position": [x, -0.85, 0]})
            continue
        out.append({"template": f"Objects/{look}/GroundTop", "position": [x, GROUND_Y, 0]})
    return out


def marker(kind, x):
    return {"name": "StartPoint" if kind == 1 else "EndMarker", "position": [x, ON_GROUND, 0], "components": [
        {"type": "StartingInfoObject",
         "fields": {"_startOrEnd": kind, "_characterDirectionType": 1, "_stageMapEntryMotionType": 0}}]}


def end_tile(name, x):
    return {"name": name, "tag": "END_TILE", "position": [x, 0, 0],
            "components": [{"type": "BoxCollider", "fields": {"size": [0.5, 2.0]}}]}


# The signs' own entrance id, "100011", is stage 1's way down.
def placed(template, x, y=-0.35):
    return {"template": template, "position": [x, y, 0]}


def write(folder, name, children):
    data = {"name": name, "components": [
        {"type": "StagePatternObjectSet", "fields": {"isFullScreenSizeWidth": False, "isFullScreenSizeHeight": True}}],
        "children": children}
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name + ".json"), "w") as out:
        json.dump(data, out, indent=1, sort_keys=True)
        out.write("\n")


def main():
    forest = "Forest"
    write("Main", "Forest0010001", terrain(forest) + [
        end_tile("EndTileLeft", -2.75), marker(1, -2.0),
        placed("Objects/Coin_GoldCoin1", 0.0), placed("Objects/Coin_GoldCoin1", 0.5)])
    write("Main", "Forest0010011", terrain(forest, gaps=(6,)) + [
        placed("Objects/KeyCollection_RedKey1", 2.0)])
    write("Main", "Forest0010021", terrain(forest) + [placed("Enemies/Monkey1", 1.5, ON_GROUND)])
    write("Main", "Forest0010031", terrain(forest) + [
        placed("Objects/Collection_Star1_0", -1.5),
        placed("Objects/SignEntrance_Entrance_Swipe", 1.0, ON_GROUND)])
    for name in ("Forest0010041", "Forest0010051", "Forest0010061"):
        write("Main", name, terrain(forest))
    write("Main", "Forest0010071", terrain(forest) + [
        placed("Objects/Point_EndPoint", 1.0, -0.15), marker(2, 1.5), end_tile("EndTileRight", 2.75)])
    write("Mode", "Cave00110101", terrain("Cave") + [
        end_tile("EndTileLeft", -2.75), marker(1, -2.0), placed("Objects/Coin_GoldCoin1", -1.0),
        placed("Objects/Sign_ComeOutEntrance_Swipe", 0.5, ON_GROUND), end_tile("EndTileRight", 2.75)])


if __name__ == "__main__":
    main()
