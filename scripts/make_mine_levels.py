#!/usr/bin/env python3
"""Writes the mine and level templates of content/templates/mines/ (run from the repository root).

Five mines of four levels. Grids grow from 5 x 5 blocks (mine 1, level 1) to 9 x 9 (mine 5,
level 4). Each mine mines its own ore and the previous mine's; the share of the mine's new,
harder ore grows with the level, in the back rows. A few blocks per level hold a gem. Block
ids run 0..n-1 within a level. Same seed, same levels: edit the numbers here, not the files.
"""
import json
import random
from pathlib import Path

MINES = Path("content/templates/mines")
BLOCKS = "templates/mines/blocks"
# (ore, gem) of each mine; a mine also mines the previous mine's pair.
PAIRS = [("Copper", "Ruby"), ("Silver", "Amethyst"), ("Gold", "Topaz"), ("Adamantite", "Emerald"), ("Mithril", "Sapphire")]
LEVELS_PER_MINE = 4
SPACING = 1.05          # the blocks stand almost touching: a rock face to dig into
FRONT_ROW_Z = 2.0       # the player starts at z = -4, facing the face
LIFT_Z = -5.5          # the lift stands in the front right corner, beside the camera's view of the face,
LIFT_FROM_WALL = 2.2   # its door toward the middle; its out points lead the player off it
LIFT_TRAVEL = 3.0      # the cabin rides down from this height to the floor
TARGET_SHARE = 0.8      # leaving by the lift completes a level once 80 % of its blocks are gone
MINES_COLOURS = [(0.22, 0.19, 0.17), (0.2, 0.2, 0.23), (0.24, 0.2, 0.14), (0.16, 0.2, 0.18), (0.16, 0.18, 0.24)]  # floors darker than the rock


def grid_size(mine, level):
    index = mine * LEVELS_PER_MINE + level
    return 5 + round(4 * index / (len(PAIRS) * LEVELS_PER_MINE - 1))


def new_ore_rows(mine, level, size):
    """Rows, counted from the back, that hold the mine's own ore (mine 1 has only its own)."""
    if mine == 0:
        return size
    return max(1, round(size * (0.3 + 0.2 * level)))


def block_template(ore, gem):
    return f"{BLOCKS}/{ore}{gem}Block.json" if gem else f"{BLOCKS}/{ore}Block.json"


def level_object(mine, level):
    rng = random.Random(1000 * mine + level)
    size = grid_size(mine, level)
    name = f"Mine{mine + 1}_Level{level + 1}"
    own_rows = new_ore_rows(mine, level, size)
    gem_blocks = set(rng.sample(range(size * size), 2 + level // 2 + mine // 2))
    refs, children = [], []
    for row in range(size):          # row 0 is the front, nearest the player
        for column in range(size):
            block_id = row * size + column
            from_back = size - 1 - row
            ore, gem = PAIRS[mine] if from_back < own_rows else PAIRS[mine - 1]
            x = (column - (size - 1) / 2) * SPACING
            z = FRONT_ROW_Z + row * SPACING
            block_name = f"Block{block_id}"
            refs.append(f"{name}/Blocks/{block_name}#Block")
            children.append({
                "name": block_name,
                "template": block_template(ore, gem if block_id in gem_blocks else None),
                "position": [round(x, 3), 0.5, round(z, 3)],
                "components": [{"type": "Block", "fields": {"id": block_id}}],
            })
    return {"type": "Template", "object": {
        "name": name,
        "components": [{"type": "MineGrid", "fields": {"blocks": refs}}],
        "children": [{"name": "Blocks", "children": children}],
    }}


def box(name, position, size, colour, solid=True):
    components = [{"type": "MeshRenderer", "fields": {"shape": "Box", "size": size, "color": [*colour, 1]}}]
    if solid:
        components.insert(0, {"type": "BoxCollider", "fields": {"size": size}})
    return {"name": name, "position": position, "components": components}


def lift_object(mine_name, half_width):
    """The way up: a shaft of posts and beams with a cabin that rides it, the cabin's player
    point, and two out points that walk the player off the cabin toward the middle."""
    name = f"{mine_name}/Lift"
    steel, cabin = (0.45, 0.47, 0.5), (0.85, 0.62, 0.2)
    posts = [box(f"Post{i}", [x, LIFT_TRAVEL / 2 + 1.3, z], [0.14, LIFT_TRAVEL + 2.6, 0.14], steel, solid=False)
             for i, (x, z) in enumerate([(-0.95, -0.95), (0.95, -0.95), (-0.95, 0.95), (0.95, 0.95)])]
    beams = [box("HeadBeam", [0, LIFT_TRAVEL + 2.6, 0], [2.04, 0.18, 2.04], steel, solid=False),
             box("Pulley", [0, LIFT_TRAVEL + 2.85, 0], [0.5, 0.32, 0.5], (0.3, 0.3, 0.32), solid=False),
             box("BackPanel", [0, LIFT_TRAVEL / 2 + 1.3, -1.0], [1.9, LIFT_TRAVEL + 2.6, 0.06], (0.2, 0.2, 0.22), solid=False)]
    cabin_parts = [box("CabinFloor", [0, 0.05, 0], [1.6, 0.1, 1.6], cabin, solid=False),
                   box("CabinRoof", [0, 2.35, 0], [1.6, 0.1, 1.6], cabin, solid=False),
                   box("CabinBack", [0, 1.2, -0.78], [1.6, 2.3, 0.05], cabin, solid=False),
                   box("CabinLeft", [-0.78, 0.55, 0], [0.05, 1.0, 1.6], cabin, solid=False),
                   box("CabinRight", [0.78, 0.55, 0], [0.05, 1.0, 1.6], cabin, solid=False),
                   box("Cable", [0, 1.2 + LIFT_TRAVEL / 2 + 0.35, 0], [0.04, LIFT_TRAVEL + 0.3, 0.04], (0.1, 0.1, 0.1), solid=False),
                   {"name": "PlayerPoint", "position": [0, 0.1, 0]}]
    sound = lambda clip: [{"type": "AudioSource", "fields": {"clip": f"configs/sounds/{clip}.json", "volume": 0.8}}]
    return {
        "name": "Lift",
        "position": [round(half_width - LIFT_FROM_WALL, 3), 0, LIFT_Z],
        "rotation": [0, -90, 0],
        "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1, 0], "size": [1.6, 2, 1.6]}},
            {"type": "Lift", "fields": {
                "interactCollider": f"{name}#BoxCollider",
                "liftObject": f"{name}/Cabin",
                "playerPoint": f"{name}/Cabin/PlayerPoint",
                "topPoint": f"{name}/TopPoint",
                "downPoint": f"{name}/DownPoint",
                "outPoints": [f"{name}/OutPoint1", f"{name}/OutPoint2"],
                "upAudioSource": f"{name}/UpSound#AudioSource",
                "downAudioSource": f"{name}/DownSound#AudioSource",
            }},
        ],
        "children": [
            {"name": "Shaft", "children": posts + beams},
            {"name": "Cabin", "children": cabin_parts},
            {"name": "TopPoint", "position": [0, LIFT_TRAVEL, 0]},
            {"name": "DownPoint", "position": [0, 0, 0]},
            {"name": "OutPoint1", "position": [0, 0, 1.6]},
            {"name": "OutPoint2", "position": [0, 0, 2.6]},
            {"name": "UpSound", "components": sound("lift_up")},
            {"name": "DownSound", "components": sound("lift_down")},
        ],
    }


def mine_object(mine):
    name = f"Mine{mine + 1}"
    largest = grid_size(mine, LEVELS_PER_MINE - 1)
    half_width = largest * SPACING / 2 + 5
    depth_back = FRONT_ROW_Z + largest * SPACING + 3
    depth_front = -12.0  # room in front of the lift for the mine camera's full 7 m back
    length = depth_back - depth_front
    centre_z = (depth_back + depth_front) / 2
    colour = MINES_COLOURS[mine]
    wall = tuple(c * 0.7 for c in colour)
    types = [PAIRS[mine][0], PAIRS[mine][1]] if mine == 0 else [PAIRS[mine - 1][0], PAIRS[mine][0], PAIRS[mine - 1][1], PAIRS[mine][1]]
    return {"type": "Template", "object": {
        "name": name,
        "active": False,
        "components": [{"type": "Mine", "fields": {
            "cameraConfiderCollider": f"{name}/CameraBounds#BoxCollider",
            "targetDestructedProgress": TARGET_SHARE,
            "playerPoint": f"{name}/PlayerPoint",
            "minedResourcesTypes": types,
        }}],
        "children": [
            {**box("Floor", [0, -0.5, round(centre_z, 3)], [round(2 * half_width, 3), 1, round(length, 3)], colour), },
            box("WestWall", [round(-half_width, 3), 1.5, round(centre_z, 3)], [0.6, 3, round(length, 3)], wall),
            box("EastWall", [round(half_width, 3), 1.5, round(centre_z, 3)], [0.6, 3, round(length, 3)], wall),
            box("BackWall", [0, 1.5, round(depth_back, 3)], [round(2 * half_width, 3), 3, 0.6], wall),
            box("FrontWall", [0, 0.4, round(depth_front, 3)], [round(2 * half_width, 3), 0.8, 0.6], wall),
            # Dark ground all round, so the camera never shows the sky past the room's edges.
            box("Backdrop", [0, -1.2, round(centre_z, 3)], [round(2 * half_width + 40, 3), 0.2, round(length + 40, 3)], (0.05, 0.045, 0.04), solid=False),
            {"name": "PlayerPoint", "position": [0, 0, -4]},
            lift_object(name, half_width),
            {"name": "Grinder", "position": [round(-half_width + 2.5, 3), 0, -5], "components": [{"type": "GrinderDummy"}]},
            # Only a shape for the mine camera: switched off, so it takes no part in the physics.
            {"name": "CameraBounds", "position": [0, 5, round(centre_z, 3)], "components": [{"type": "BoxCollider", "enabled": False, "fields": {
                "isTrigger": True, "size": [round(2 * half_width, 3), 10, round(length, 3)]}}]},
            {"name": "Lamp", "position": [0, 6, round(centre_z, 3)], "rotation": [70, 20, 0],
             "components": [{"type": "Light", "fields": {"type": "Directional", "color": [1, 0.85, 0.65], "intensity": 0.55}}]},
        ],
    }}


def write(path, data):
    path.write_text(json.dumps(data, indent=2) + "\n")


def main():
    MINES.mkdir(parents=True, exist_ok=True)
    config = {"type": "MinesConfig", "fields": {"MinesData": []}}
    for mine in range(len(PAIRS)):
        write(MINES / f"Mine{mine + 1}.json", mine_object(mine))
        levels = []
        for level in range(LEVELS_PER_MINE):
            write(MINES / f"Mine{mine + 1}_Level{level + 1}.json", level_object(mine, level))
            levels.append(f"templates/mines/Mine{mine + 1}_Level{level + 1}.json")
        config["fields"]["MinesData"].append({"minePrefab": f"templates/mines/Mine{mine + 1}.json", "mineLevelsPrefabs": levels})
    write(Path("content/configs/MinesConfig.json"), config)


if __name__ == "__main__":
    main()
