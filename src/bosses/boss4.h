// The fourth boss's actions, each entered by its chooser; open to the tests.
#pragma once

void Boss4Run();        // 250 frames: across the screen at 3 pixels a frame
void Boss4Hop();        // 140 frames: one high hop toward the heroine
void Boss4BallThrow();  // 380 frames: spin, hurl the ball at her, pull it back
void Boss4BallSwing();  // 650 frames: spin, swing the ball in loops, pull it back
void Boss4ChainAim();   // every chain points at the last ball of the pool
