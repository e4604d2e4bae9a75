"""A module for each animal's world: its producers, keys, houses, trees and food."""
