"""What every model script shares: the output path and the seeded randomness."""

import sys
from pathlib import Path

import numpy as np


def output_path():
    """The .glb path given after '--' on Blender's command line."""
    args = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []
    if len(args) != 1:
        raise SystemExit("usage: blender -b -P model.py -- out.glb")
    path = Path(args[0]).resolve()
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def seeded(seed):
    return np.random.RandomState(seed)


def repository_root():
    return Path(__file__).resolve().parents[2]
