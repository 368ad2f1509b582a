"""Plays the game from outside, through the drive protocol (docs/driving.md)."""
