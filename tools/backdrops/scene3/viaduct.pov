// Backdrop 3: a red train crossing a steel trestle viaduct high above a green forest,
// late in the afternoon.
// Units are metres.
#version 3.7;
global_settings {
  assumed_gamma 1.0
  max_trace_level 6
  #ifndef (Fast)
  radiosity {
    pretrace_start 0.08 pretrace_end 0.02
    count 35 nearest_count 5 error_bound 1.5
    recursion_limit 1 low_error_factor 0.6
    gray_threshold 0 brightness 1
  }
  #end
}

#declare R = seed(4404);

camera {
  perspective
  location <-36, 88, -92>
  look_at  <22, 64, 0>
  angle 56
  right x up y
}

// a low warm sun from the left, behind the camera
light_source { <-1900, 1000, -1300> color rgb <2.05, 1.55, 0.95>
  #ifndef (Fast) area_light <60,0,0>, <0,0,60>, 2, 2 adaptive 1 jitter circular orient #end }
#ifdef (Fast) light_source { <0, 3000, -1000> color rgb <0.3, 0.33, 0.4> shadowless } #end

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 color rgb <0.98, 0.80, 0.58>]
      [0.12 color rgb <0.64, 0.68, 0.84>]
      [0.40 color rgb <0.26, 0.46, 0.84>]
      [1.00 color rgb <0.14, 0.30, 0.72>]
    }
  }
  pigment {
    bozo turbulence 0.9 octaves 7 omega 0.55 lambda 2.3
    color_map {
      [0.00 color rgbt 1]
      [0.42 color rgbt 1]
      [0.56 color rgbt <1, 0.90, 0.76, 0.4>]
      [0.78 color rgbt <1.0, 0.86, 0.70, 0.05>]
      [1.00 color rgbt <0.74, 0.66, 0.70, 0.0>]
    }
    scale <0.4, 0.07, 0.4>
    rotate y * 30
  }
}

// ------------------------------------------------------------ terrain
#declare HillF = function { pattern { bozo turbulence 0.5 octaves 6 scale 0.2 } }
#declare RidgeF = function { pattern { wrinkles turbulence 0.2 octaves 6 scale 0.3 } }
// The valley runs along z beneath the middle of the viaduct; ridges rise beyond it.
#declare GroundM = function(X, Z) {
  max(0, min(72, pow(abs(X - 12 * sin(Z / 90)) / 260, 1.6) * 100 + 2))
  + HillF(X / 400, 0, Z / 400) * 18
  + max(0, Z - 300) * 0.14 * (0.5 + RidgeF(X / 900, 0, Z / 900))
}
#declare Land = height_field {
  function 800, 800 { GroundM((x - 0.5) * 1600, (0.5 - y) * 1600 + 500) / 300 }
  smooth
  translate <-0.5, 0, -0.5>
  scale <1600, 300, 1600>
  translate <0, -8, 500>
}
// seen from afar the ground is all canopy: crowns as cells, lit tops and dark gaps
object { Land
  texture {
    pigment { crackle form <1, 0, 0> turbulence 0.3
      color_map {
        [0.0 color rgb <0.15, 0.25, 0.07>] [0.25 color rgb <0.09, 0.18, 0.05>]
        [0.6 color rgb <0.05, 0.11, 0.04>] [1.0 color rgb <0.02, 0.05, 0.02>] }
      scale 5 }
    normal { crackle 2.5 form <1, 0, 0> turbulence 0.3 scale 5 }
    finish { diffuse 0.8 }
  }
  texture {
    pigment { bozo turbulence 0.6 color_map {
      [0.0 color rgbt <0.30, 0.36, 0.10, 0.6>] [0.5 color rgbt 1] [1.0 color rgbt <0.03, 0.10, 0.06, 0.6>] } scale 60 }
    finish { diffuse 0.8 }
  }
  texture {
    pigment {
      function { min(1, max(0, (sqrt((x + 36) * (x + 36) + (y - 88) * (y - 88) + (z + 92) * (z + 92)) - 350) / 1100)) }
      color_map { [0 color rgbt <0.55, 0.65, 0.78, 1>] [0.5 color rgbt <0.55, 0.65, 0.78, 0.55>] [1 color rgbt <0.60, 0.70, 0.84, 0.15>] }
    }
    finish { diffuse 0 emission 0.95 }
  }
}

// ------------------------------------------------------------ forest
#declare Fol = array[7] {
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.02, 0.06, 0.02>] [0.5 color rgb <0.05, 0.13, 0.05>] [1.0 color rgb <0.11, 0.22, 0.08>] } scale 1.2 }
    normal { average normal_map { [1 crackle 2.5 scale 0.5] [1 bumps 1.5 scale 0.2] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.04, 0.10, 0.02>] [0.4 color rgb <0.10, 0.22, 0.04>] [1.0 color rgb <0.26, 0.36, 0.08>] } scale 1.5 }
    normal { average normal_map { [1 crackle 2.5 scale 0.6] [1 bumps 1.5 scale 0.25] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.05, 0.10, 0.02>] [0.5 color rgb <0.13, 0.22, 0.05>] [1.0 color rgb <0.26, 0.34, 0.10>] } scale 1.5 }
    normal { average normal_map { [1 crackle 2.5 scale 0.6] [1 bumps 1.5 scale 0.25] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.03, 0.08, 0.03>] [0.5 color rgb <0.07, 0.17, 0.07>] [1.0 color rgb <0.15, 0.27, 0.10>] } scale 1.3 }
    normal { average normal_map { [1 crackle 2.5 scale 0.5] [1 bumps 1.5 scale 0.2] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  // a blue-green spruce, a larch turning gold, a beech turning red-brown
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.01, 0.05, 0.04>] [0.5 color rgb <0.04, 0.11, 0.09>] [1.0 color rgb <0.09, 0.19, 0.15>] } scale 1.1 }
    normal { average normal_map { [1 crackle 2.5 scale 0.5] [1 bumps 1.5 scale 0.2] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.08, 0.08, 0.02>] [0.5 color rgb <0.26, 0.22, 0.05>] [1.0 color rgb <0.46, 0.38, 0.10>] } scale 1.3 }
    normal { average normal_map { [1 crackle 2.5 scale 0.6] [1 bumps 1.5 scale 0.25] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  },
  texture {
    pigment { granite turbulence 0.5 color_map {
      [0.0 color rgb <0.12, 0.04, 0.02>] [0.5 color rgb <0.36, 0.12, 0.04>] [1.0 color rgb <0.56, 0.24, 0.08>] } scale 1.3 }
    normal { average normal_map { [1 crackle 2.5 scale 0.6] [1 bumps 1.5 scale 0.25] } }
    finish { diffuse 0.75 specular 0.06 roughness 0.05 }
  }
}
// A conifer: every tree its own number of tiers, girth, lean and shade of green; each tier
// an oval skirt of its own width, tilt and droop, cut ragged at its hem, so the outline
// breaks into branches rather than a smooth cone.
#macro Spruce(P, H)
  #local Tiers = 6 + int(rand(R) * 5.99);
  #local Girth = 0.12 + rand(R) * 0.11;
  #local Pick = rand(R);
  #local Kind = 0;
  #if (Pick >= 0.4) #local Kind = 4; #end
  #if (Pick >= 0.7) #local Kind = 3; #end
  #if (Pick >= 0.95) #local Kind = 5; #end
  union {
    cylinder { <0, 0, 0>, <0, H * 0.3, 0>, H * 0.018 pigment { color rgb <0.12, 0.08, 0.05> } }
    #local K = 0;
    #while (K < Tiers)
      #local F = K / Tiers;
      #local Base = 0.16 + F * 0.74;
      #local Rb = H * Girth * (1.1 - F * 0.9) * (0.75 + rand(R) * 0.5);
      #local Tip = H * (Base + 0.16 + rand(R) * 0.1);
      difference {
        cone { <0, H * Base, 0>, Rb, <0, Tip, 0>, 0 }
        // the hem cut ragged: notches between the branch ends
        #local N = 0;
        #while (N < 5)
          box { <-Rb * 0.2, H * Base - 1, -Rb * 0.09>, <Rb * 0.2, H * Base + Rb * 0.18, Rb * 0.09>
            translate x * Rb * 0.95 rotate y * (N * 72 + rand(R) * 40) }
          #local N = N + 1;
        #end
        scale <0.8 + rand(R) * 0.4, 1, 0.8 + rand(R) * 0.4>
        rotate <(rand(R) - 0.5) * 10, rand(R) * 90, (rand(R) - 0.5) * 10>
        translate <(rand(R) - 0.5) * H * 0.03, 0, (rand(R) - 0.5) * H * 0.03>
      }
      #local K = K + 1;
    #end
    texture { Fol[Kind] translate <rand(R) * 50, 0, rand(R) * 50> }
    rotate <(rand(R) - 0.5) * 6, rand(R) * 360, (rand(R) - 0.5) * 6>
    translate P
  }
#end
// A pine: a bare trunk under a crown of a few flattened clumps.
#macro Pine(P, H)
  union {
    cylinder { <0, 0, 0>, <0, H * 0.8, 0>, H * 0.02 pigment { color rgb <0.30, 0.18, 0.10> } }
    #local K = 0;
    #while (K < 5)
      sphere { 0, 1 scale <H * (0.10 + rand(R) * 0.08), H * 0.06, H * (0.10 + rand(R) * 0.08)>
        translate <(rand(R) - 0.5) * H * 0.22, H * (0.72 + rand(R) * 0.22), (rand(R) - 0.5) * H * 0.22>
        texture { Fol[0] translate <rand(R) * 50, 0, 0> } }
      #local K = K + 1;
    #end
    translate P
  }
#end
#macro Broadleaf(P, H, Kind)
  blob {
    threshold 0.5
    #local K = 0;
    #while (K < 14)
      #local A = rand(R) * 2 * pi;
      #local Rr = rand(R) * H * 0.28;
      sphere { <Rr * cos(A), H * (0.45 + rand(R) * 0.45), Rr * sin(A)>, H * (0.13 + rand(R) * 0.08), 1 }
      #local K = K + 1;
    #end
    texture { Fol[Kind] }
    translate P
  }
#end

// Trees fill the view wedge; a clearing is kept round each tower foot so the
// towers stand visibly in the forest.
#declare CamP = <-36, 88, -92>;
#declare T = 0;
#while (T < 9000)
  #local Pz = -150 + pow(rand(R), 1.3) * 750;
  #local Px = -60 - (Pz + 180) * 0.55 + rand(R) * (140 + (Pz + 180) * 1.5);
  #local Nrm = <0, 0, 0>;
  #local Hit = trace(Land, <Px, 400, Pz>, -y, Nrm);
  #if (vlength(Nrm) > 0 & Nrm.y > 0.55 & vlength(Hit - CamP) > 75)
    #local Hh = 14 + rand(R) * 12;
    #local Sel = rand(R);
    #if (Sel < 0.42)
      Spruce(Hit - y * 0.5, Hh * (0.7 + rand(R) * 0.9))
    #elseif (Sel < 0.5)
      Pine(Hit - y * 0.5, Hh * (0.9 + rand(R) * 0.5))
    #else
      #if (Sel < 0.93)
        Broadleaf(Hit - y * 1, Hh, 1 + int(rand(R) * 2.99))
      #else
        Broadleaf(Hit - y * 1, Hh, 6)
      #end
    #end
  #end
  #declare T = T + 1;
#end

// ------------------------------------------------------------ the viaduct
#declare Steel = texture {
  pigment { granite turbulence 0.3 color_map {
    [0 color rgb <0.22, 0.22, 0.22>] [0.6 color rgb <0.30, 0.29, 0.28>] [1 color rgb <0.24, 0.20, 0.17>] } scale 2 }
  finish { diffuse 0.7 specular 0.25 roughness 0.03 }
}
#declare DeckY = 78;
#declare SpanX = 36;          // tower pitch
#declare TowerW = 12;         // tower length along the track at the top
#declare Beam = 0.35;
#macro Strut(A, B) cylinder { A, B, Beam } #end
#macro Girder(X0, X1)
  // a Warren deck truss, 6 m deep, two planes 5 m apart
  #local Dz = 2.6;
  #local Dy = 6;
  #local Np = 8;
  union {
    #local Z = -1;
    #while (Z <= 1)
      box { <X0, DeckY - 0.8, Z * Dz - 0.3>, <X1, DeckY, Z * Dz + 0.3> }
      box { <X0, DeckY - Dy, Z * Dz - 0.3>, <X1, DeckY - Dy + 0.7, Z * Dz + 0.3> }
      #local I = 0;
      #while (I < Np)
        #local Xa = X0 + (X1 - X0) * I / Np;
        #local Xb = X0 + (X1 - X0) * (I + 0.5) / Np;
        #local Xc = X0 + (X1 - X0) * (I + 1) / Np;
        Strut(<Xa, DeckY - 0.5, Z * Dz>, <Xb, DeckY - Dy + 0.4, Z * Dz>)
        Strut(<Xb, DeckY - Dy + 0.4, Z * Dz>, <Xc, DeckY - 0.5, Z * Dz>)
        Strut(<Xa, DeckY - 0.5, Z * Dz>, <Xa, DeckY - Dy + 0.4, Z * Dz>)
        #local I = I + 1;
      #end
      #local Z = Z + 2;
    #end
    // lateral bracing under the deck
    #local I = 0;
    #while (I < Np)
      #local Xa = X0 + (X1 - X0) * I / Np;
      #local Xc = X0 + (X1 - X0) * (I + 1) / Np;
      Strut(<Xa, DeckY - Dy + 0.4, -Dz>, <Xc, DeckY - Dy + 0.4, Dz>)
      #local I = I + 1;
    #end
  }
#end
#macro Tower(X, Yb)
  // four battered legs with a braced storey every 12 m
  #local H = DeckY - 6 - Yb;
  #local Wt = 3.0;
  #local Wb = 3.0 + H * 0.14;
  #local Lt = TowerW / 2;
  union {
    #local Sx = -1;
    #while (Sx <= 1)
      #local Sz = -1;
      #while (Sz <= 1)
        cylinder { <X + Sx * Lt, DeckY - 6, Sz * Wt>, <X + Sx * Lt, Yb - 2, Sz * Wb>, 0.6 }
        #local Sz = Sz + 2;
      #end
      #local Sx = Sx + 2;
    #end
    #local Ns = max(1, int(H / 12));
    #local I = 0;
    #while (I < Ns)
      #local Ya = DeckY - 6 - H * I / Ns;
      #local Yc = DeckY - 6 - H * (I + 1) / Ns;
      #local Wa = Wt + (Wb - Wt) * I / Ns;
      #local Wc = Wt + (Wb - Wt) * (I + 1) / Ns;
      // horizontal ring
      Strut(<X - Lt, Yc, -Wc>, <X + Lt, Yc, -Wc>)
      Strut(<X - Lt, Yc, Wc>, <X + Lt, Yc, Wc>)
      Strut(<X - Lt, Yc, -Wc>, <X - Lt, Yc, Wc>)
      Strut(<X + Lt, Yc, -Wc>, <X + Lt, Yc, Wc>)
      // X bracing on the four faces
      Strut(<X - Lt, Ya, -Wa>, <X + Lt, Yc, -Wc>)
      Strut(<X + Lt, Ya, -Wa>, <X - Lt, Yc, -Wc>)
      Strut(<X - Lt, Ya, Wa>, <X + Lt, Yc, Wc>)
      Strut(<X + Lt, Ya, Wa>, <X - Lt, Yc, Wc>)
      Strut(<X - Lt, Ya, -Wa>, <X - Lt, Yc, Wc>)
      Strut(<X - Lt, Ya, Wa>, <X - Lt, Yc, -Wc>)
      Strut(<X + Lt, Ya, -Wa>, <X + Lt, Yc, Wc>)
      Strut(<X + Lt, Ya, Wa>, <X + Lt, Yc, -Wc>)
      #local I = I + 1;
    #end
    // concrete footings
    #local Sx = -1;
    #while (Sx <= 1)
      #local Sz = -1;
      #while (Sz <= 1)
        box { <X + Sx * Lt - 1.4, Yb - 4, Sz * Wb - 1.4>, <X + Sx * Lt + 1.4, Yb + 0.8, Sz * Wb + 1.4>
          texture { pigment { color rgb <0.55, 0.53, 0.49> } normal { granite 0.3 scale 0.5 } } }
        #local Sz = Sz + 2;
      #end
      #local Sx = Sx + 2;
    #end
  }
#end

#declare ViaductL = -300;
#declare ViaductR = 300;
union {
  #local X = ViaductL;
  #while (X < ViaductR)
    #local Nrm = <0, 0, 0>;
    #local Hit = trace(Land, <X, 400, 0>, -y, Nrm);
    #if (Hit.y < DeckY - 10)
      Tower(X, Hit.y)
    #end
    Girder(X + TowerW / 2, X + SpanX - TowerW / 2)
    Girder(X - TowerW / 2, X + TowerW / 2)
    #local X = X + SpanX;
  #end
  // deck: sleepers, rails and a walkway railing
  box { <ViaductL, DeckY, -3.4>, <ViaductR, DeckY + 0.25, 3.4> }
  #local Z = -1;
  #while (Z <= 1)
    cylinder { <ViaductL, DeckY + 1.3, Z * 3.3>, <ViaductR, DeckY + 1.3, Z * 3.3>, 0.08 }
    #local X = ViaductL;
    #while (X < ViaductR)
      cylinder { <X, DeckY, Z * 3.3>, <X, DeckY + 1.3, Z * 3.3>, 0.07 }
      #local X = X + 3;
    #end
    #local Z = Z + 2;
  #end
  texture { Steel }
}

// ------------------------------------------------------------ the train
#declare RedBody = texture {
  pigment { color rgb <0.62, 0.04, 0.03> }
  finish { diffuse 0.7 specular 0.6 roughness 0.01 reflection { 0.03, 0.12 } }
}
#declare Glass = texture { pigment { color rgb <0.05, 0.07, 0.09> } finish { specular 0.9 roughness 0.002 reflection 0.3 } }
#declare Under = texture { pigment { color rgb <0.06, 0.06, 0.06> } finish { diffuse 0.6 } }
#declare White = texture { pigment { color rgb <0.85, 0.85, 0.82> } finish { diffuse 0.7 specular 0.4 roughness 0.02 } }
#macro Coach(X0, L)
  union {
    // body with a rounded roof
    intersection {
      box { <X0 + 0.3, DeckY + 1.3, -1.45>, <X0 + L - 0.3, DeckY + 4.3, 1.45> }
      cylinder { <X0, DeckY + 1.8, 0>, <X0 + L, DeckY + 1.8, 0>, 2.55 }
      texture { RedBody }
    }
    // window band and a white stripe
    box { <X0 + 1.2, DeckY + 2.75, -1.47>, <X0 + L - 1.2, DeckY + 3.55, 1.47> texture { Glass } }
    #local W = X0 + 2.2;
    #while (W < X0 + L - 2.2)
      box { <W - 0.12, DeckY + 2.7, -1.48>, <W + 0.12, DeckY + 3.6, 1.48> texture { RedBody } }
      #local W = W + 2.0;
    #end
    box { <X0 + 0.3, DeckY + 2.35, -1.47>, <X0 + L - 0.3, DeckY + 2.5, 1.47> texture { White } }
    box { <X0 + 0.6, DeckY + 0.5, -1.2>, <X0 + L - 0.6, DeckY + 1.3, 1.2> texture { Under } }
    // doors near both ends: dark outlines with a window, and grab rails
    #local Dx = X0 + 1.3;
    #while (Dx < X0 + L)
      box { <Dx - 0.55, DeckY + 1.35, -1.49>, <Dx + 0.55, DeckY + 3.9, 1.49> texture { Under } }
      box { <Dx - 0.47, DeckY + 1.42, -1.5>, <Dx + 0.47, DeckY + 3.82, 1.5> texture { RedBody } }
      box { <Dx - 0.3, DeckY + 2.9, -1.51>, <Dx + 0.3, DeckY + 3.6, 1.51> texture { Glass } }
      #local Dx = Dx + L - 2.6;
    #end
    // roof vents and the gangway bellows to the next coach
    #local Vx = X0 + 4;
    #while (Vx < X0 + L - 3)
      box { <Vx - 0.5, DeckY + 4.25, -0.4>, <Vx + 0.5, DeckY + 4.5, 0.4> texture { White } }
      #local Vx = Vx + 4;
    #end
    box { <X0 - 0.3, DeckY + 1.5, -1.0>, <X0 + 0.35, DeckY + 4.0, 1.0> texture { Under } }
    // bogies
    #local Bx = X0 + 3;
    #while (Bx < X0 + L)
      box { <Bx - 1.4, DeckY + 0.25, -1.1>, <Bx + 1.4, DeckY + 0.9, 1.1> texture { Under } }
      #local Bx = Bx + L - 6;
    #end
  }
#end

#declare TrainX = 38;
union {
  // the locomotive with a sloping nose, leading to the right
  union {
    intersection {
      box { <TrainX + 0.3, DeckY + 1.3, -1.5>, <TrainX + 19, DeckY + 4.4, 1.5> }
      cylinder { <TrainX, DeckY + 1.8, 0>, <TrainX + 20, DeckY + 1.8, 0>, 2.65 }
      plane { x, 0 rotate z * -30 translate <TrainX + 19 - 1.8, DeckY + 4.4, 0> }
      texture { RedBody }
    }
    box { <TrainX + 17.2, DeckY + 3.0, -1.3>, <TrainX + 18.4, DeckY + 3.9, 1.3> rotate z * 0 texture { Glass } }
    box { <TrainX + 1, DeckY + 2.35, -1.52>, <TrainX + 18.5, DeckY + 2.5, 1.52> texture { White } }
    box { <TrainX + 2, DeckY + 2.9, -1.52>, <TrainX + 5, DeckY + 3.6, 1.52> texture { Glass } }
    box { <TrainX + 0.6, DeckY + 0.5, -1.2>, <TrainX + 18.4, DeckY + 1.3, 1.2> texture { Under } }
    sphere { <TrainX + 19.05, DeckY + 2.0, -0.9>, 0.22 texture { pigment { color rgb <1, 0.95, 0.8> } finish { emission 1 } } }
    sphere { <TrainX + 19.05, DeckY + 2.0, 0.9>, 0.22 texture { pigment { color rgb <1, 0.95, 0.8> } finish { emission 1 } } }
    // a yellow nose panel, the cab's side window, a grille and the number plate
    intersection {
      box { <TrainX + 17.5, DeckY + 1.3, -1.55>, <TrainX + 19.2, DeckY + 2.3, 1.55> }
      cylinder { <TrainX, DeckY + 1.8, 0>, <TrainX + 20, DeckY + 1.8, 0>, 2.7 }
      texture { pigment { color rgb <0.85, 0.62, 0.05> } finish { diffuse 0.7 specular 0.5 roughness 0.01 } }
    }
    box { <TrainX + 15.6, DeckY + 2.85, -1.53>, <TrainX + 16.8, DeckY + 3.65, 1.53> texture { Glass } }
    #local Gx = TrainX + 7;
    #while (Gx < TrainX + 13)
      box { <Gx, DeckY + 2.8, -1.53>, <Gx + 0.25, DeckY + 3.8, 1.53> texture { Under } }
      #local Gx = Gx + 0.5;
    #end
    box { <TrainX + 9, DeckY + 1.6, -1.53>, <TrainX + 11, DeckY + 2.1, 1.53> texture { White } }
    // pantograph
    cylinder { <TrainX + 8, DeckY + 4.3, 0>, <TrainX + 10, DeckY + 5.6, 0>, 0.06 texture { Under } }
    cylinder { <TrainX + 12, DeckY + 4.3, 0>, <TrainX + 10, DeckY + 5.6, 0>, 0.06 texture { Under } }
  }
  #local C = 1;
  #while (C < 7)
    Coach(TrainX - C * 20.5 + 0.5, 20)
    #local C = C + 1;
  #end
}

fog { fog_type 2 distance 1400 color rgb <0.72, 0.80, 0.90> fog_offset 10 fog_alt 60 }
